#!/usr/bin/env bash
# tamblor-render --stamp: the seal laid on a page of a text PDF that Ghostscript
# makes here from a few lines of PostScript. qpdf --check passes on the result,
# the words are still text, the seal's ink lands at the place and size asked for
# (within 0.5 mm, also on a page shown turned with a crop box away from the
# origin), text under the seal stays dark, the other pages render identically;
# bad inputs and outputs are refused with one line and no file.
set -euo pipefail
bin=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
measure="/usr/bin/python3 $src/tests/tools/page_pixels.py"
dpi=150
fail() { echo "FAIL: $*"; exit 1; }

# Three A4 pages of text; page 2 is cropped to a box away from the origin.
cat >"$work/doc.ps" <<'PS'
%!PS
<< /PageSize [595 842] >> setpagedevice
/Helvetica findfont 12 scalefont setfont
1 1 3 {
  /n exch def
  n 2 eq { [ /CropBox [40 50 540 800] /PAGE pdfmark } if
  72 780 moveto (Page ) show n 3 string cvs show
  0 1 44 { 14 mul 760 exch sub 72 exch moveto
    (Contract clause: the parties agree on delivery and payment terms.) show } for
  showpage
} for
PS
ps2pdf -sPAPERSIZE=a4 "$work/doc.ps" "$work/plain.pdf"
qpdf "$work/plain.pdf" --rotate=+90:2 "$work/doc.pdf"   # page 2 shown turned clockwise
input_sum=$(md5sum <"$work/doc.pdf")

# A finished seal whose ink box is the whole 40 mm square but for a white
# top-left quarter, so that position, size and turn can be read from the page.
/usr/bin/python3 - "$work/seal.bmp" <<'PY'
import struct, sys
side = 768
rows = [b"".join(b"\xff\xff\xff" if (side - 1 - y < 384 and x < 384) else b"\x00\x00\x00" for x in range(side))
        for y in range(side)]
pixels = b"".join(rows)
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, side, side, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY

page() { # PDF N OUT.png
  pdftoppm -cropbox -r $dpi -f "$2" -l "$2" -png -singlefile "$1" "${3%.png}"   # the page as shown
}
for n in 1 2 3; do page "$work/doc.pdf" $n "$work/before$n.png"; done

# stamp_check NAME PAGE "X Y" [options...]: the L-shaped seal at X,Y mm of PAGE
stamp_check() {
  local name=$1 n=$2 place=$3 out=$work/$1.pdf
  shift 3
  "$bin/tamblor-render" "$work/seal.bmp" --stamp "$work/doc.pdf" -o "$out" "$@"
  qpdf --check "$out" >/dev/null || fail "$name: qpdf --check"
  page "$out" "$n" "$work/after.png"
  read -r x y <<<"$place"
  read -r l t r b <<<"$($measure changed $dpi "$work/before$n.png" "$work/after.png")"
  /usr/bin/python3 -c "
import sys
x, y = $x, $y
want = (x - 20, y - 20, x + 20, y + 20)
got = ($l, $t, $r, $b)
bad = [abs(g - w) for g, w in zip(got, want) if abs(g - w) > 0.5]
sys.exit(f'$name: ink box {got} mm, expected {want}' if bad else 0)" || fail "placement"
  # Upright: the white quarter is top-left, the bottom-right quarter is ink.
  read -r tl _ <<<"$($measure pixel $dpi "$work/after.png" $((x - 10)) $((y - 10)))"
  read -r br _ <<<"$($measure pixel $dpi "$work/after.png" $((x + 10)) $((y + 10)))"
  [ "$br" -lt 60 ] || fail "$name: no ink in the bottom-right quarter"
  [ "$tl" -gt 60 ] || fail "$name: the seal's white quarter is not top-left (turned?)"
  for other in 1 2 3; do
    [ "$other" = "$n" ] && continue
    page "$out" $other "$work/other.png"
    $measure same "$work/before$other.png" "$work/other.png" || fail "$name: page $other changed"
  done
  echo "ok: $name: page $n, ink box $l $t $r $b mm"
}

stamp_check default 3 "150 230"                       # last page, signature place
stamp_check placed 1 "100 120" --page 1 --place 100,120
stamp_check turned-cropped 2 "60 50" --page 2 --place 60,50
[ "$(md5sum <"$work/doc.pdf")" = "$input_sum" ] || fail "the input was changed"

# Text stays text, and text under the seal stays dark (ink multiplies): a light
# ink that an opaque picture would lay over the words.
"$bin/tamblor-render" --seed 1 "$src/examples/round-company.json" --ink 70A8FF \
  --stamp "$work/doc.pdf" --page 1 --place 90,60 -o "$work/text.pdf"
qpdf --check "$work/text.pdf" >/dev/null || fail "text: qpdf --check"
words=$(pdftotext "$work/text.pdf" -)
for w in "Page 1" "Page 2" "Page 3" "Contract clause: the parties agree on delivery and payment terms."; do
  grep -qF "$w" <<<"$words" || fail "pdftotext lost '$w'"
done
page "$work/text.pdf" 1 "$work/text1.png"
$measure dark-kept "$work/before1.png" "$work/text1.png" >/dev/null || fail "text under the seal lightened"
read -r r g b <<<"$($measure pixel $dpi "$work/text1.png" 70 200)"
[ "$r $g $b" = "255 255 255" ] || fail "paper away from the seal is $r $g $b"
# Every stream of the document (page contents, fonts) is carried over byte for
# byte; the stamp adds the picture, its soft mask and two small content streams.
/usr/bin/python3 - "$work/doc.pdf" "$work/text.pdf" <<'PY' || fail "the document's own streams changed"
import json, subprocess, sys
def streams(pdf):
    out = subprocess.run(["qpdf", "--json", "--json-stream-data=inline", "--decode-level=none", pdf],
                         capture_output=True, text=True, check=True).stdout
    found = {}
    for value in json.loads(out)["qpdf"][1].values():
        stream = value.get("stream") if isinstance(value, dict) else None
        if stream and stream.get("data") is not None:
            found[stream["data"]] = stream["dict"].get("/Subtype")
    return found
before, after = streams(sys.argv[1]), streams(sys.argv[2])
added = sorted(str(kind) for data, kind in after.items() if data not in before)
assert all(data in after for data in before), "a stream was changed or lost"
assert added == ["/Image", "/Image", "None", "None"], added
PY
echo "ok: text kept, dark under the seal, the document's streams unchanged"

# refuse NAME "MESSAGE" OUTPUT args...: exit 1, one line naming the fault, and
# OUTPUT as it was (absent, or the same file)
refuse() {
  local name=$1 message=$2 output=$3 err before=absent
  shift 3
  [ -e "$output" ] && before=$(md5sum <"$output")
  if err=$("$bin/tamblor-render" "$work/seal.bmp" "$@" 2>&1 >/dev/null); then fail "$name accepted"; fi
  [ "$(wc -l <<<"$err")" = 1 ] || fail "$name: more than one line: $err"
  grep -qF "$message" <<<"$err" || fail "$name: message '$err'"
  local after=absent
  [ -e "$output" ] && after=$(md5sum <"$output")
  [ "$after" = "$before" ] || fail "$name changed $output"
  if ls -A "$work" "$work/links" | grep -q '^out\.'; then fail "$name left a file"; fi
  echo "ok: $name refused: $err"
}
qpdf --encrypt secret owner 256 -- "$work/doc.pdf" "$work/locked.pdf"
qpdf --encrypt "" owner 256 -- "$work/doc.pdf" "$work/owner-only.pdf"
head -c 3000 "$work/doc.pdf" >"$work/truncated.pdf"
echo "Contract, plain text" >"$work/text.txt"
mkdir "$work/links" && ln -s ../doc.pdf "$work/links/doc-link.pdf"
refuse encrypted "Cannot stamp an encrypted PDF" "$work/out.pdf" --stamp "$work/locked.pdf" -o "$work/out.pdf"
refuse owner-only "Cannot stamp an encrypted PDF" "$work/out.pdf" --stamp "$work/owner-only.pdf" -o "$work/out.pdf"
refuse truncated "The PDF file is damaged" "$work/out.pdf" --stamp "$work/truncated.pdf" -o "$work/out.pdf"
refuse not-pdf "Not a PDF file" "$work/out.pdf" --stamp "$work/text.txt" -o "$work/out.pdf"
refuse missing "Cannot open file" "$work/out.pdf" --stamp "$work/none.pdf" -o "$work/out.pdf"
refuse page-0 "No page 0" "$work/out.pdf" --stamp "$work/doc.pdf" --page 0 -o "$work/out.pdf"
refuse page-4 "No page 4" "$work/out.pdf" --stamp "$work/doc.pdf" --page 4 -o "$work/out.pdf"
refuse same-file "would replace the input" "$work/doc.pdf" --stamp "$work/doc.pdf" -o "$work/doc.pdf"
refuse same-by-link "would replace the input" "$work/doc.pdf" --stamp "$work/doc.pdf" -o "$work/links/doc-link.pdf"
refuse same-other-spelling "would replace the input" "$work/doc.pdf" --stamp "$work/doc.pdf" -o "$work/links/../doc.pdf"
refuse unwritable "Cannot create file" "$work/no/such/dir/out.pdf" --stamp "$work/doc.pdf" -o "$work/no/such/dir/out.pdf"
if err=$("$bin/tamblor-render" -o "$work/out.pdf" 2>&1); then fail "-o OUT.pdf without --stamp accepted"; fi
grep -qF "needs --stamp" <<<"$err" || fail "no-stamp message: $err"
[ "$(md5sum <"$work/doc.pdf")" = "$input_sum" ] || fail "the input was changed"
[ -L "$work/links/doc-link.pdf" ] || fail "the link to the input was replaced"
echo "stamp_pdf: all ok"
