#!/usr/bin/env python3
"""Writes small PDF files, well formed (a correct cross-reference table), whose
pages are hostile in one way each, for the stamping tests.

  make_pdf.py KIND OUT.pdf
  KIND: plain        one A4 page with a grey square
        deep         a page tree 25000 levels deep
        unbalanced   content that starts with Q Q Q and shrinks all after it to 1/100
        open-state   content that leaves q and a text object open, scaled by 1/100
        huge-box     a MediaBox wider than any double (10^400)
        tiny-unit    a subnormal UserUnit (10^-320)
        huge-unit    a UserUnit of 10^300
        no-pages     a valid document without a page
        text         two pages of text in a standard font, "M.P." on each, the second turned 90 degrees
        wide         a page 10^6 points wide with text (shown at any zoom, too large a picture)
"""
import sys

A4 = b"[0 0 595 842]"


def document(objects):
    """objects: the bodies of objects 1..N; object 1 is the catalogue."""
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return bytes(out)


def stream(data):
    return b"<< /Length %d >>\nstream\n" % len(data) + data + b"\nendstream"


def one_page(content, page_extra=b"", box=A4):
    # 1 catalogue, 2 pages, 3 page, 4 content
    return document([
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox " + box + b" /Resources << >> /Contents 4 0 R" + page_extra + b" >>",
        stream(content),
    ])


SQUARE = b"0.5 g 100 100 200 200 re f"


def deep(levels=25000):
    # 1 catalogue, 2 .. levels+1 page tree nodes, then the page and its content
    page = levels + 2
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>"]
    for n in range(2, levels + 2):
        kid = n + 1
        parent = b" /Parent %d 0 R" % (n - 1) if n > 2 else b""
        objects.append(b"<< /Type /Pages /Kids [%d 0 R] /Count 1%s >>" % (kid, parent))
    objects.append(b"<< /Type /Page /Parent %d 0 R /MediaBox %s /Resources << >> /Contents %d 0 R >>"
                   % (levels + 1, A4, page + 1))
    objects.append(stream(SQUARE))
    return document(objects)


TEXT = b"BT /F1 12 Tf 72 760 Td (Contract of delivery) Tj 300 -500 Td (M.P.) Tj ET " + SQUARE
FONT = b"<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>"


def text_pages(pages, box=A4):
    # 1 catalogue, 2 pages, then each page and its content
    kids = b" ".join(b"%d 0 R" % (3 + 2 * n) for n in range(len(pages)))
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [%s] /Count %d >>" % (kids, len(pages))]
    for n, extra in enumerate(pages):
        objects.append(b"<< /Type /Page /Parent 2 0 R /MediaBox %s /Resources %s /Contents %d 0 R%s >>"
                       % (box, FONT, 4 + 2 * n, extra))
        objects.append(stream(TEXT))
    return document(objects)


def make(kind):
    if kind == "plain":
        return one_page(SQUARE)
    if kind == "deep":
        return deep()
    if kind == "unbalanced":
        return one_page(b"Q Q Q 0.01 0 0 0.01 0 0 cm " + SQUARE)
    if kind == "open-state":
        return one_page(b"q 0.01 0 0 0.01 0 0 cm " + SQUARE + b" BT")
    if kind == "huge-box":
        return one_page(SQUARE, box=b"[0 0 1" + b"0" * 400 + b".0 842]")
    if kind == "tiny-unit":
        return one_page(SQUARE, page_extra=b" /UserUnit 0." + b"0" * 319 + b"1")
    if kind == "huge-unit":
        return one_page(SQUARE, page_extra=b" /UserUnit 1" + b"0" * 300 + b".0")
    if kind == "text":
        return text_pages([b"", b" /Rotate 90"])
    if kind == "wide":
        return text_pages([b""], box=b"[0 0 1000000 842]")
    if kind == "no-pages":
        return document([b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [] /Count 0 >>"])
    sys.exit(f"unknown kind {kind}")


if __name__ == "__main__":
    with open(sys.argv[2], "wb") as f:
        f.write(make(sys.argv[1]))
