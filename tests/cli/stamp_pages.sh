#!/usr/bin/env bash
# tamblor-render --stamp as an office stamps: on the place marked "М.П." (a
# Cyrillic word Ghostscript sets here, on an upright and on a turned page), on a
# list of pages, with a hand-stamped look (seeded: the same seed, the same file;
# each page its own turn within the limits; off, the plain stamp), and across the
# joint of three fanned pages. Measured on pages rendered with pdftoppm. Poppler,
# which finds the anchor, comes with its own module: neither program links it.
set -euo pipefail
bin=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
measure="/usr/bin/python3 $src/tests/tools/page_pixels.py"
dpi=150
fail() { echo "FAIL: $*"; exit 1; }

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
for program in tamblor-render tamblor; do
  if needed "$bin/$program" | grep -E '^libpoppler'; then fail "$program links Poppler"; fi
done
needed "$bin/tamblor-pdfview.so" | grep -q '^libpoppler-qt6\.' || fail "the view module does not link Poppler"

# Six A4 pages of text; page 2 carries "М.П." (Cyrillic, in a font re-encoded
# here) with its left end at 380 pt and its baseline at 250 pt from the bottom.
cat >"$work/doc.ps" <<'PS'
%!PS
/Cyrillic /NimbusSans-Regular findfont dup length dict begin
  { 1 index /FID ne { def } { pop pop } ifelse } forall
  /Encoding StandardEncoding 256 array copy def
  Encoding 128 /afii10030 put Encoding 129 /afii10033 put
  currentdict end definefont pop
<< /PageSize [595 842] >> setpagedevice
1 1 6 {
  /n exch def
  /Helvetica findfont 12 scalefont setfont
  72 780 moveto (Page ) show n 3 string cvs show
  0 1 20 { 14 mul 760 exch sub 72 exch moveto (Delivery and payment terms as agreed.) show } for
  n 2 eq { /Cyrillic findfont 14 scalefont setfont 380 250 moveto (\200.\201.) show } if
  showpage
} for
PS
ps2pdf -sPAPERSIZE=a4 "$work/doc.ps" "$work/doc.pdf"
qpdf "$work/doc.pdf" --rotate=+90:2 "$work/turned.pdf"   # page 2 shown turned clockwise
# The same text without the anchor.
sed 's/n 2 eq {.*} if//' "$work/doc.ps" >"$work/plain.ps"
ps2pdf -sPAPERSIZE=a4 "$work/plain.ps" "$work/plain.pdf"

# A finished seal whose ink is the whole 40 mm square but for a white top-left
# quarter: its ink box is the seal's, its turn can be seen.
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
render() { "$bin/tamblor-render" "$work/seal.bmp" "$@"; }
page() { # PDF N OUT.png: the page as shown
  pdftoppm -cropbox -r $dpi -f "$2" -l "$2" -png -singlefile "$1" "${3%.png}"
}
near() { # NAME GOT WANT TOLERANCE: each number of GOT within TOLERANCE of WANT's
  /usr/bin/python3 -c "
import sys
got, want = [float(v) for v in '$2'.split()], [float(v) for v in '$3'.split()]
sys.exit(0 if all(abs(g - w) <= $4 for g, w in zip(got, want)) else 1)" || fail "$1: $2, expected $3 (within $4)"
}
centre_of_box() { /usr/bin/python3 -c "l, t, r, b = map(float, '$1'.split()); print(f'{(l + r) / 2:.2f} {(t + b) / 2:.2f}')"; }

# ---- The anchor ---------------------------------------------------------------
# Where "М.П." stands, from Ghostscript's metrics: Nimbus Sans at 14 pt, the word's
# box from its glyphs' advance and the font's ascent and descent.
anchor=$(/usr/bin/python3 -c "
mm = 25.4 / 72
width = 14 * (833 + 278 + 722 + 278) / 1000      # М . П . (advance widths)
top, bottom = 250 + 14 * 0.718, 250 - 14 * 0.207   # cap height and descent
print(f'{(380 + width / 2) * mm:.2f} {(842 - (top + bottom) / 2) * mm:.2f}')")
for n in 1 2 3 4 5 6; do page "$work/doc.pdf" $n "$work/doc$n.png"; done
page "$work/turned.pdf" 2 "$work/turned2.png"

render --stamp "$work/doc.pdf" --anchor-offset 0,0 -o "$work/anchored.pdf"
qpdf --check "$work/anchored.pdf" >/dev/null || fail "anchored: qpdf --check"
page "$work/anchored.pdf" 2 "$work/after.png"
box=$($measure changed $dpi "$work/doc2.png" "$work/after.png")
near "anchor: ink box" "$box" "$(/usr/bin/python3 -c "x, y = map(float, '$anchor'.split()); print(x - 20, y - 20, x + 20, y + 20)")" 1
for n in 1 3 4 5 6; do
  page "$work/anchored.pdf" $n "$work/other.png"
  $measure same "$work/doc$n.png" "$work/other.png" || fail "anchor: page $n without the anchor changed"
done
echo "ok: on the anchor of page 2: ink box $box mm, anchor at $anchor"

# The page turned clockwise: the anchor's place turns with it, (x, y) -> (297 - y, x).
turned_anchor=$(/usr/bin/python3 -c "x, y = map(float, '$anchor'.split()); print(f'{297 - y:.2f} {x:.2f}')")
render --stamp "$work/turned.pdf" --anchor "М.П." --anchor-offset 5,-3 -o "$work/anchored-turned.pdf"
page "$work/anchored-turned.pdf" 2 "$work/after.png"
centre=$(centre_of_box "$($measure changed $dpi "$work/turned2.png" "$work/after.png")")
near "anchor on a turned page, moved by 5,-3" "$centre" "$(/usr/bin/python3 -c "
x, y = map(float, '$turned_anchor'.split()); print(x + 5, y - 3)")" 1
read -r tl _ <<<"$($measure pixel $dpi "$work/after.png" "$(cut -d' ' -f1 <<<"$centre" | awk '{print $1 - 10}')" \
  "$(cut -d' ' -f2 <<<"$centre" | awk '{print $1 - 10}')")"
[ "$tl" -gt 60 ] || fail "anchor on a turned page: the seal is not upright"
echo "ok: on the anchor of a turned page: centre $centre mm"

# Another text, the last of two places, an unknown text.
render --stamp "$work/doc.pdf" --pages all --anchor "Delivery" --anchor-last -o "$work/last.pdf"
page "$work/last.pdf" 1 "$work/after.png"
centre=$(centre_of_box "$($measure changed $dpi "$work/doc1.png" "$work/after.png")")
near "the last 'Delivery' of page 1" "$(cut -d' ' -f2 <<<"$centre")" "$(/usr/bin/python3 -c "print((842 - 480 - 3) * 25.4 / 72)")" 1.5

# refuse NAME "MESSAGE" args...: exit 1, one line (a usage error: and the pointer
# to --help), no file
refuse() {
  local name=$1 message=$2 err
  shift 2
  if err=$(render "$@" -o "$work/out.pdf" 2>&1 >/dev/null); then fail "$name accepted"; fi
  err=$(grep -v "^Try 'tamblor-render --help'" <<<"$err" || true)
  [ "$(wc -l <<<"$err")" = 1 ] || fail "$name: more than one line: $err"
  grep -qF -- "$message" <<<"$err" || fail "$name: message '$err'"
  [ ! -e "$work/out.pdf" ] || fail "$name left a file"
  ls -A "$work" | grep -q '^out\.' && fail "$name left a temporary file"
  echo "ok: $name refused: $err"
}
refuse no-anchor "No anchor text (М.П., МП, M.P., Место печати) on the chosen pages of" \
  --stamp "$work/plain.pdf" --pages all --anchor-last
refuse anchor-not-on-page "No anchor text (М.П.)" --stamp "$work/doc.pdf" --pages 1,3 --anchor "М.П."
refuse bad-list "Bad page list" --stamp "$work/doc.pdf" --pages 3-1
refuse missing-page "No page 7 in" --stamp "$work/doc.pdf" --pages 1,7
refuse page-and-pages "--page and --pages" --stamp "$work/doc.pdf" --page 1 --pages 2
refuse across-and-anchor "--across-pages cannot go" --stamp "$work/doc.pdf" --across-pages 1-3 --anchor "М.П."
refuse place-and-anchor "--place and --anchor" --stamp "$work/doc.pdf" --place 10,10 --anchor "М.П."
if err=$(render --pages 1 -o "$work/out.png" 2>&1); then fail "--pages without --stamp accepted"; fi
grep -qF -- "need --stamp DOC.pdf" <<<"$err" || fail "no-stamp: message '$err'"
refuse bad-turn "Bad value for --hand-turn" --stamp "$work/doc.pdf" --hand-turn 45
refuse bad-ink "Bad value for --hand-ink" --stamp "$work/doc.pdf" --hand-ink 50
refuse empty-anchor "Bad value for --anchor" --stamp "$work/doc.pdf" --anchor ""

# ---- Pages --------------------------------------------------------------------
render --stamp "$work/doc.pdf" --pages 1,3-4,last --place 120,200 -o "$work/pages.pdf"
qpdf --check "$work/pages.pdf" >/dev/null || fail "pages: qpdf --check"
for n in 1 2 3 4 5 6; do
  page "$work/pages.pdf" $n "$work/after.png"
  if [ $n = 2 ] || [ $n = 5 ]; then
    $measure same "$work/doc$n.png" "$work/after.png" || fail "pages: page $n changed"
  else
    near "pages: page $n" "$($measure changed $dpi "$work/doc$n.png" "$work/after.png")" "100 180 140 220" 0.5
  fi
done
pdftotext "$work/pages.pdf" - | grep -c "Delivery and payment terms as agreed." | grep -qx 126 || fail "pages: text lost"
echo "ok: --pages 1,3-4,last stamps exactly those pages"

# ---- The look -----------------------------------------------------------------
look=(--pages all --hand-turn 4 --hand-shift 2 --hand-ink 70 --hand-pressure)
"$bin/tamblor-render" --seed 5 "$src/examples/round-company.json" --stamp "$work/doc.pdf" "${look[@]}" -o "$work/look1.pdf"
"$bin/tamblor-render" --seed 5 "$src/examples/round-company.json" --stamp "$work/doc.pdf" "${look[@]}" -o "$work/look2.pdf"
cmp -s "$work/look1.pdf" "$work/look2.pdf" || fail "look: the same seed gave different files"
"$bin/tamblor-render" --seed 6 "$src/examples/round-company.json" --stamp "$work/doc.pdf" "${look[@]}" -o "$work/look3.pdf"
cmp -s "$work/look1.pdf" "$work/look3.pdf" && fail "look: another seed gave the same file"
qpdf --check "$work/look1.pdf" >/dev/null || fail "look: qpdf --check"
# Each page's seal matrix, read from the page's content: its turn and its size.
qpdf --qdf --object-streams=disable "$work/look1.pdf" "$work/look1-qdf.pdf"
/usr/bin/python3 - "$work/look1-qdf.pdf" <<'PY' || fail "look: turns"
import math, re, sys
text = open(sys.argv[1], "rb").read().decode("latin-1")
turns = []
for part in re.split(r"%% Contents for page \d+", text)[1:]:
    m = re.search(r"/TamblorInk\d* gs\n([-\d. ]+) cm", part)
    if m:
        a, b, c, d, e, f = map(float, m.group(1).split())
        turns.append(-math.degrees(math.atan2(b, a)))
assert len(turns) == 6, turns
assert all(abs(t) <= 4.001 for t in turns), turns
assert len({round(t, 3) for t in turns}) == 6, turns
assert max(abs(t) for t in turns) > 0.5, turns
print("turns", " ".join(f"{t:.2f}" for t in turns))
PY
grep -aq "/ca 0.7000" "$work/look1-qdf.pdf" || fail "look: the ink's density"
# Off, the look leaves the plain stamp, byte for byte.
render --stamp "$work/doc.pdf" --page 2 --place 60,50 -o "$work/plain-page.pdf"
render --stamp "$work/doc.pdf" --pages 2 --place 60,50 --hand-turn 0 --hand-shift 0 --hand-ink 100 --seed 3 \
  -o "$work/look-off.pdf"
cmp -s "$work/plain-page.pdf" "$work/look-off.pdf" || fail "look: off is not the plain stamp"
echo "ok: the look is seeded, differs by page within its limits, and is off by default"

# ---- Across the joint -----------------------------------------------------------
# Pages 1-3 of the turned document (page 2 landscape) fanned out: each page's
# strip at its right edge, put side by side, makes the seal stamped whole.
render --stamp "$work/turned.pdf" --across-pages 1-3 --place 0,100 -o "$work/joint.pdf"
qpdf --check "$work/joint.pdf" >/dev/null || fail "joint: qpdf --check"
render --stamp "$work/plain.pdf" --page 4 --place 160,100 -o "$work/whole.pdf"   # clear of the text
for n in 1 2 3; do page "$work/joint.pdf" $n "$work/joint$n.png"; done
page "$work/whole.pdf" 4 "$work/whole.png"
for n in 4 5 6; do
  page "$work/joint.pdf" $n "$work/after.png"
  page "$work/turned.pdf" $n "$work/before.png"
  $measure same "$work/before.png" "$work/after.png" || fail "joint: page $n changed"
done
/usr/bin/python3 - $dpi "$work/whole.png" "$work"/joint{1,2,3}.png <<'PY' || fail "joint: the slices do not make the seal"
import sys
from PIL import Image
dpi, whole, pages = float(sys.argv[1]), sys.argv[2], sys.argv[3:]
px = lambda mm: round(mm * dpi / 25.4)
seal, top = 40.0, 80.0  # the seal's width, and its top edge on every page (100 mm - 20)
ink = lambda im, x, y: im.getpixel((x, y)) < 128
ref = Image.open(whole).convert("L").crop((px(140), px(top), px(180), px(top + seal)))
w, h = ref.size
made = Image.new("L", (w, h), 255)
s = seal / len(pages)
for k, name in enumerate(pages):
    page = Image.open(name).convert("L")
    right = (595 if page.size[0] < page.size[1] else 842) * 25.4 / 72  # A4, upright or turned
    for x in range(w):
        mm = x * 25.4 / dpi
        if min(int(mm // s), len(pages) - 1) != k:
            continue
        column = px(right - s + (mm - k * s))
        for y in range(h):
            made.putpixel((x, y), page.getpixel((min(column, page.size[0] - 1), px(top) + y)))
def covered(a, b):  # every ink pixel of a has ink of b within one pixel
    for y in range(h):
        for x in range(w):
            if ink(a, x, y) and not any(ink(b, min(max(x + i, 0), w - 1), min(max(y + j, 0), h - 1))
                                       for i in (-1, 0, 1) for j in (-1, 0, 1)):
                return f"{x},{y}"
    return None
bad = covered(made, ref) or covered(ref, made)
sys.exit(f"pixel {bad} differs by more than one pixel" if bad else 0)
PY
echo "ok: three slices across the joint make the seal within a pixel"
# ---- Progress ------------------------------------------------------------------
# A stamp tells its percentage on standard error only: lines with --verbose, a line
# rewritten in place and cleared on a terminal, nothing when piped; standard output
# stays empty for scripts.
render --lang en --verbose --stamp "$work/doc.pdf" --pages all -o "$work/progress.pdf" \
  >"$work/progress.out" 2>"$work/progress.err"
[ ! -s "$work/progress.out" ] || fail "progress: standard output not empty"
grep -qx "Stamping the PDF: 100%" "$work/progress.err" ||
  fail "progress: no 100% line with --verbose: $(cat "$work/progress.err")"
render --stamp "$work/doc.pdf" --pages all -o "$work/progress.pdf" >"$work/progress.out" 2>"$work/progress.err"
[ ! -s "$work/progress.out" ] && [ ! -s "$work/progress.err" ] || fail "progress: printed when not on a terminal"
if command -v script >/dev/null; then
  rm -f "$work/progress.pdf"
  script -qec "$bin/tamblor-render $work/seal.bmp --stamp $work/doc.pdf --pages all -o $work/progress.pdf" \
    /dev/null >"$work/typescript" </dev/null
  [ -s "$work/progress.pdf" ] || fail "progress: no file written on a terminal"
  /usr/bin/python3 - "$work/typescript" <<'PY' || fail "progress on a terminal: $(cat -v "$work/typescript")"
import re, sys
text = open(sys.argv[1], "rb").read().decode("utf-8", "replace")
shown = re.findall(r"\r\x1b\[Ktamblor-render: [^\r\n]*?(\d+)%", text)
sys.exit(0 if shown and shown[-1] == "100" and text.rstrip("\r\n").endswith("\r\x1b[K") else 1)
PY
  echo "ok: progress on a terminal, with --verbose, and none when piped"
fi

echo "stamp_pages: all ok"
