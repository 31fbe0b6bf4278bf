#!/usr/bin/env bash
# PNG output at the seal's true size: Pillow, an independent reader, reads back
# the resolution (768 pixels across the seal's millimetres) and, with
# --transparent, alpha 0 exactly where the plain image is pure white and 255
# elsewhere, with the same colours.
set -euo pipefail
bin=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
fail() { echo "FAIL: $*"; exit 1; }

# compare PLAIN TRANSPARENT MM: the checks above; prints a summary line
compare() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
from PIL import Image
plain_file, clear_file, mm = Image.open(sys.argv[1]), Image.open(sys.argv[2]), float(sys.argv[3])
# A seal of up to 256 colours is written with a palette (alpha in it), else as RGB or RGBA.
assert plain_file.mode in ("P", "RGB"), plain_file.mode
assert clear_file.mode in ("P", "RGBA"), clear_file.mode
plain, clear = plain_file.convert("RGB"), clear_file.convert("RGBA")
assert plain.size == clear.size, (plain.size, clear.size)
for name, im in (("plain", plain_file), ("transparent", clear_file)):
    dpi = im.info.get("dpi")
    assert dpi, name + ": no resolution"
    for d, side in zip(dpi, im.size):
        got = side / d * 25.4
        assert abs(got - mm) < 0.01, f"{name}: {side} px at {d} dpi is {got} mm, not {mm}"
paper = ink = 0
for p, q in zip(plain.getdata(), clear.getdata()):
    if p == (255, 255, 255):
        assert q[3] == 0, f"paper pixel with alpha {q[3]}"
        paper += 1
    else:
        assert q == p + (255,), f"ink pixel {p} became {q}"
        ink += 1
assert paper and ink, (paper, ink)
corners = [clear.getpixel(xy)[3] for xy in ((0, 0), (clear.width - 1, 0), (0, clear.height - 1))]
assert corners == [0, 0, 0], corners
print(f"{mm} mm: {ink} ink pixels opaque, {paper} paper pixels transparent")
PY
}

render() { "$bin/tamblor-render" --seed 1 "$@"; }

# The company seal in a coloured ink, 40 mm.
render "$src/examples/round-company.json" --ink 1F3FA0 -o "$work/plain.png"
render "$src/examples/round-company.json" --ink 1F3FA0 -o "$work/clear.png" --transparent
compare "$work/plain.png" "$work/clear.png" 40

# A 60 mm seal, aged (smudged pixels in between colours stay opaque).
echo '{"sealSizeMm": 60}' >"$work/sixty.json"
render "$work/sixty.json" --auto -o "$work/plain60.png"
render "$work/sixty.json" --auto -o "$work/clear60.png" --transparent
compare "$work/plain60.png" "$work/clear60.png" 60

# --transparent belongs to a PNG output only.
if out=$(render -o "$work/x.bmp" --transparent 2>&1); then fail "--transparent with a BMP accepted"; fi
grep -q -- "--transparent needs -o OUT.png" <<<"$out" || fail "message: $out"
[ ! -e "$work/x.bmp" ] || fail "a file was written"
echo "transparent_png: all ok"
