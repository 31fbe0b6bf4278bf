#!/usr/bin/env bash
# tamblor-render --pdf: the working image printed at its true size and place.
# A finished seal (black, with a white top-left quarter) is printed at 300 and
# 600 dpi; pdftoppm renders the page back at the same resolution and the box of
# dark pixels must be the destination rectangle of the print.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work

/usr/bin/python3 - "$work/seal.bmp" <<'PY'
import struct, sys
side = 768
rows = []
for y in range(side):          # bottom-up: file row 0 is the picture's last row
    top = side - 1 - y
    rows.append(b"".join(b"\xff\xff\xff" if (top < 384 and x < 384) else b"\x00\x00\x00" for x in range(side)))
pixels = b"".join(rows)
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, side, side, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY

# box DPI PDF -> "x y w h upright|turned" of the dark pixels of the rendered page
box() {
  pdftoppm -r "$1" -gray "$2" "$work/page"
  /usr/bin/python3 - "$work"/page*.pgm <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
parts = data.split(maxsplit=4)
w, h = int(parts[1]), int(parts[2])
pix = parts[4]
xs, ys = [], []
for y in range(h):
    row = pix[y * w:(y + 1) * w]
    dark = [x for x in range(w) if row[x] < 128]
    if dark:
        ys.append(y); xs.append(dark[0]); xs.append(dark[-1])
x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
bw, bh = x1 - x0 + 1, y1 - y0 + 1
upright = pix[(y0 + bh // 8) * w + x0 + bw // 8] >= 128 and pix[(y1 - bh // 8) * w + x1 - bw // 8] < 128
print(x0, y0, bw, bh, "upright" if upright else "turned")
PY
  rm -f "$work"/page*.pgm
}

check() { # DPI PLACE "X Y W H"
  local dpi=$1 place=$2 expected=$3 got
  "$bin/tamblor-render" "$work/seal.bmp" --pdf "$work/out.pdf" --dpi "$dpi" ${place:+--place "$place"}
  got=$(box "$dpi" "$work/out.pdf")
  read -r x y w h o <<<"$got"
  read -r ex ey ew eh <<<"$expected"
  for pair in "$x $ex" "$y $ey" "$w $ew" "$h $eh"; do
    set -- $pair
    if (( $1 - $2 > 1 || $2 - $1 > 1 )); then
      echo "FAIL: $dpi dpi ${place:-default place}: box $got, expected $expected"; exit 1
    fi
  done
  [ "$o" = upright ] || { echo "FAIL: $dpi dpi: picture $o"; exit 1; }
  echo "ok: $dpi dpi at ${place:-150,230}: $got"
}

check 300 "" "1536 2481 472 472"
check 600 "" "3071 4961 944 944"
check 300 "50,60" "355 473 472 472"

# Bad options are refused.
if "$bin/tamblor-render" "$work/seal.bmp" --pdf "$work/x.pdf" --dpi 0 2>/dev/null; then
  echo "FAIL: --dpi 0 accepted"; exit 1
fi
if "$bin/tamblor-render" "$work/seal.bmp" --pdf "$work/x.pdf" --place 10 2>/dev/null; then
  echo "FAIL: --place 10 accepted"; exit 1
fi
echo "print_pdf: all ok"
