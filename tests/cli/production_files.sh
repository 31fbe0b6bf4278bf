#!/usr/bin/env bash
# tamblor-render --production: the seal for the stamp maker. Every vector file
# holds outlines only (no font, no text, no image) at the seal's size in mm; an
# independent program rasterizes each at the working image's scale and its ink
# matches the working image of "Создать"; mirror, negative and cut contour are
# what they say; the TIFF reads back as 1 bit at the asked dpi; and a bad request
# leaves one line and no file.
set -uo pipefail
bin=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
py=/usr/bin/python3
match="$py $src/tests/tools/ink_match.py"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
render() { "$bin/tamblor-render" "$@" 2>"$work/stderr" || { fail "tamblor-render $*: $(cat "$work/stderr")"; return 1; }; }

# The designs: the examples, the full 50-row seals (round and hexagon split) and
# a seal with a frame and a centre picture.
designs=("$src"/examples/*.json "$src/tests/data/production/frame-and-picture.json")
$py - "$src/examples" "$work" <<'PY'
import json, sys
for example, name in (("round-company", "full-round"), ("hexagon-split", "full-hexagon-split")):
    design = json.load(open(f"{sys.argv[1]}/{example}.json", encoding="utf-8"))
    design["lines"] = [{"text": [f"ВЕРХНЯЯ СТРОКА НОМЕР {i} *", f"НИЖНЯЯ СТРОКА {i}"], "size": [8, 8],
                        "topIndent": 0, "bottomIndent": 0, "inverse": i % 10 == 0,
                        "underline": 0.1 if i % 5 == 0 else 0} for i in range(1, 51)]
    json.dump(design, open(f"{sys.argv[2]}/{name}.json", "w", encoding="utf-8"), ensure_ascii=False)
PY
designs+=("$work/full-round.json" "$work/full-hexagon-split.json")

seal_mm() { "$bin/tamblor-render" "$1" --dump | $py -c 'import json,sys; print(json.load(sys.stdin)["sealSizeMm"])'; }

for design in "${designs[@]}"; do
    name=$(basename "$design" .json)
    mm=$(seal_mm "$design")
    render "$design" -o "$work/work.png" --production "$work/$name.pdf" --margin 0 || continue
    render "$design" --production "$work/$name.svg" --margin 0 || continue
    render "$design" --production "$work/$name.eps" --margin 0 || continue

    # Outlines only.
    [ "$(pdffonts "$work/$name.pdf" | wc -l)" -eq 2 ] || fail "$name.pdf lists fonts: $(pdffonts "$work/$name.pdf")"
    ! grep -aq "/Subtype */Image" "$work/$name.pdf" || fail "$name.pdf holds an image"
    ! grep -Eq "<(text|image|font)" "$work/$name.svg" || fail "$name.svg holds text or an image"
    ! grep -Eq "(findfont|/FontName|colorimage| image$)" "$work/$name.eps" || fail "$name.eps holds a font or an image"

    # Sizes in mm, exact to 0.01 mm.
    $py - "$work/$name.pdf" "$work/$name.svg" "$work/$name.eps" "$mm" <<'PY' || fail "$name: size"
import re, subprocess, sys
pdf, svg, eps, mm = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
w, h = map(float, re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info).groups())
text = open(svg, encoding="utf-8").read()
sw, sh = map(float, re.search(r'width="([\d.]+)mm" height="([\d.]+)mm"', text).groups())
vb = list(map(float, re.search(r'viewBox="([\d. ]+)"', text).group(1).split()))
box = list(map(float, re.search(r"%%BoundingBox: ([\d ]+)", open(eps, encoding="latin-1").read()).group(1).split()))
sizes = [w / 72 * 25.4, h / 72 * 25.4, sw, sh, vb[2], vb[3]]
bad = [s for s in sizes if abs(s - mm) > 0.01] + ([] if box[2] <= mm / 25.4 * 72 + 1 else box)
if bad or vb[:2] != [0, 0]:
    print(sizes, vb, box); sys.exit(1)
PY

    # The same seal: rasterized by other programs at 768 pixels across the
    # seal, every ink pixel within a pixel of ink in the working image.
    pdftoppm -scale-to 768 -gray -singlefile "$work/$name.pdf" "$work/pdf"
    rsvg-convert -b white -w 768 -h 768 "$work/$name.svg" -o "$work/svg.png"
    dpi=$($py -c "print(768 / $mm * 25.4)")
    gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -dGraphicsAlphaBits=4 -r"$dpi" -g768x768 -dFIXEDMEDIA -o "$work/eps.png" "$work/$name.eps"
    # The working image draws letters from the hinted font, fitted to its
    # pixels; the files keep the font's own outlines. So a few edge pixels of
    # letters (at most 0.5% of the ink) lie a pixel further, and beyond 3 pixels
    # only dots of letters 3 pixels high (a 50-row seal's innermost rows), which
    # hinting moves or drops: at most 0.01% of the ink.
    for raster in pdf.pgm svg.png eps.png; do
        out=$($match "$work/work.png" "$work/$raster" 1 0.005) || fail "$name: $raster strays from the working image: $out"
        out=$($match "$work/work.png" "$work/$raster" 3 0.0001) || fail "$name: $raster strays 3 pixels from the working image: $out"
    done
done

# Mirror: the mirrored file is the plain one flipped. Negative: within the
# outline ink and paper swapped. Both rasterized by pdftoppm; the sheet, 50.8 mm,
# is a whole 600 pixels at 300 dpi.
design=$src/examples/round-company.json
render "$design" --production "$work/plain.pdf" --black --margin 5.4
render "$design" --production "$work/mirror.pdf" --black --mirror --margin 5.4
render "$design" --production "$work/negative.pdf" --black --negative --margin 5.4
for f in plain mirror negative; do pdftoppm -r 300 -gray -singlefile "$work/$f.pdf" "$work/$f"; done
$py - "$work" <<'PY' || fail "mirror or negative"
import sys
from PIL import Image, ImageChops, ImageOps, ImageFilter, ImageDraw
w = sys.argv[1]
ink = lambda name: Image.open(f"{w}/{name}.pgm").convert("L").point(lambda v: 255 if v < 128 else 0)
plain, mirror, negative = ink("plain"), ink("mirror"), ink("negative")
near = lambda a, b: sum(ImageChops.subtract(a, b.filter(ImageFilter.MaxFilter(3))).histogram()[1:])
flipped = ImageOps.mirror(mirror)
if near(plain, flipped) or near(flipped, plain):
    print("mirror is not the plain file flipped"); sys.exit(1)
# Inside a disc just within the seal's outline the negative is the plain one swapped.
size = plain.size[0]
disc = Image.new("L", plain.size, 0)
ImageDraw.Draw(disc).ellipse([size * 0.2, size * 0.2, size * 0.8, size * 0.8], fill=255)
swapped = ImageChops.multiply(ImageOps.invert(plain), disc)
inside = ImageChops.multiply(negative, disc)
if near(swapped, inside) or near(inside, swapped):
    print("negative is not plain swapped inside the outline"); sys.exit(1)
# Outside the margin the negative leaves paper.
if negative.getpixel((2, 2)) or negative.getpixel((size - 3, size - 3)):
    print("negative inks beyond its margin"); sys.exit(1)
PY

# Cut contour: one closed hairline, unfilled, in its own SVG group, at the asked distance.
render "$design" --production "$work/cut.svg" --cut 1.5 --margin 3
render "$design" --production "$work/nocut.svg" --margin 3
$py - "$work/cut.svg" "$work/nocut.svg" <<'PY' || fail "cut contour"
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
group = re.search(r'<g id="cut-contour" fill="none" stroke="([^"]+)" stroke-width="([\d.]+)">\s*<path d="([^"]+)"/>\s*</g>', text)
assert group, "no cut contour group"
colour, width, d = group.groups()
assert float(width) <= 0.05, width
assert d.count("M") == 1 and d.rstrip().endswith("Z"), "not one closed path"
xs = [float(v) for v in re.findall(r"[ML]([-\d.]+) [-\d.]+", d)]
ys = [float(v) for v in re.findall(r"[ML][-\d.]+ ([-\d.]+)", d)]
# The round seal's outline is the frame's outer edge: within the sheet, centred.
w = float(re.search(r'width="([\d.]+)mm"', text).group(1))
assert abs((min(xs) + max(xs)) / 2 - w / 2) < 0.01 and abs((min(ys) + max(ys)) / 2 - w / 2) < 0.01
outline = (max(xs) - min(xs)) / 2 - 1.5
assert 15 < outline < 20.5, outline
assert "cut-contour" not in open(sys.argv[2], encoding="utf-8").read()
PY

# TIFF: read back by Pillow and tiffinfo, 1 bit at the asked dpi and the sheet's size.
render "$design" --production "$work/seal.tif" --dpi 2400 --margin 2
$py - "$work/seal.tif" <<'PY' || fail "TIFF read back"
import sys
from PIL import Image
im = Image.open(sys.argv[1])
dpi = im.info.get("dpi")
assert im.mode == "1", im.mode
assert dpi and round(dpi[0]) == 2400 and round(dpi[1]) == 2400, dpi
mm = im.size[0] / 2400 * 25.4
assert abs(mm - 44) <= 25.4 / 2400, mm
assert im.convert("L").getextrema() == (0, 255)
PY
tiffinfo "$work/seal.tif" 2>/dev/null | grep -q "Bits/Sample: 1" || fail "tiffinfo: not 1 bit"
# The TIFF is the PDF drawn at its resolution.
render "$design" --production "$work/seal300.tif" --dpi 300 --margin 5.4
render "$design" --production "$work/seal300.pdf" --margin 5.4
pdftoppm -r 300 -gray -singlefile "$work/seal300.pdf" "$work/p300"
$py -c "
from PIL import Image; Image.open('$work/seal300.tif').convert('L').save('$work/t300.png')"
# Aliased against antialiased: a pixel-wide line of the frame may fall either side.
$match "$work/p300.pgm" "$work/t300.png" 1 0.001 >/dev/null || fail "TIFF and PDF differ"

# A finished seal opened as a bitmap is traced as a whole.
render "$design" -o "$work/finished.bmp"
render "$work/finished.bmp" --production "$work/finished.svg" --margin 0
! grep -Eq "<(text|image)" "$work/finished.svg" || fail "traced seal holds an image"
rsvg-convert -b white -w 768 -h 768 "$work/finished.svg" -o "$work/finished-svg.png"
$py -c "
from PIL import Image; Image.open('$work/finished.bmp').save('$work/work-finished.png')"
$match "$work/work-finished.png" "$work/finished-svg.png" 1 >/dev/null || fail "traced seal strays from its bitmap"

# True curves: a 30-point letter rasterized from the PDF at 4800 dpi lies within
# 0.02 mm (3.8 pixels) of the same letter drawn from its font at that size by
# FreeType (Pillow); a letter traced from the 768-pixel image would be off by
# its 10-pixel steps.
printf '%s' '{"centreLines": [{"text": "О", "size": 30, "bold": false}],
  "controls": {"CheckBox28": false, "Edit9": "0", "Edit34": "0"}}' >"$work/letter.json"
render "$work/letter.json" --production "$work/letter.pdf" --margin 0
pdftoppm -r 4800 -x 3280 -y 3280 -W 1000 -H 1000 -gray -singlefile "$work/letter.pdf" "$work/letter"
$py - "$work/letter.pgm" <<'PY' || fail "the letter is not its font's outline"
import sys
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont
ink = lambda im: im.convert("L").point(lambda v: 255 if v < 128 else 0)
drawn = ink(Image.open(sys.argv[1]))
# 30 points are 40 pixels on the 768-pixel image of 40 mm: at 4800 dpi, 4800 / 25.4 / 19.2 times that.
size = round(40 * 4800 / 25.4 / 19.2)
font = ImageFont.truetype("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", size)
canvas = Image.new("L", drawn.size, 255)
ImageDraw.Draw(canvas).text((200, 100), "О", font=font, fill=0)
reference = ink(canvas)
a, b = drawn.getbbox(), reference.getbbox()
assert a and b, (a, b)
reference = ImageChops.offset(reference, a[0] - b[0], a[1] - b[1])
near = lambda x, y: sum(ImageChops.subtract(x, y.filter(ImageFilter.MaxFilter(7))).histogram()[1:])
far = (near(drawn, reference), near(reference, drawn))
if far != (0, 0):
    print("pixels beyond 0.02 mm:", far, a, b); sys.exit(1)
PY

# In a batch line, as in a single run.
printf '%s %s --production %s --mirror\n' "$design" "$work/b.png" "$work/b.pdf" >"$work/jobs.txt"
"$bin/tamblor-render" --batch "$work/jobs.txt" 2>/dev/null || fail "batch with --production"
[ -s "$work/b.pdf" ] || fail "batch wrote no production file"

# Refusals: one line, no file.
refuse() { # name fragment file args...
    local name=$1 fragment=$2 file=$3
    shift 3
    if "$bin/tamblor-render" "$@" >/dev/null 2>"$work/err"; then fail "$name: succeeded"; return; fi
    # The message, and for a usage error the pointer to --help.
    [ "$(grep -vc -- "--help" "$work/err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/err")"
    grep -q -- "$fragment" "$work/err" || fail "$name: $(cat "$work/err")"
    [ ! -e "$file" ] || fail "$name: left $file"
}
refuse unknown-format "Unknown format" "$work/r.png" "$design" --production "$work/r.png"
refuse low-dpi "300..4800" "$work/r1.tif" "$design" --production "$work/r1.tif" --dpi 200
refuse high-dpi "4800" "$work/r2.tif" "$design" --production "$work/r2.tif" --dpi 5000
refuse unwritable "Cannot create file" "$work/none/r.pdf" "$design" --production "$work/none/r.pdf"
refuse bad-cut "--cut" "$work/r3.pdf" "$design" --production "$work/r3.pdf" --cut -1
refuse bad-margin "--margin" "$work/r4.svg" "$design" --production "$work/r4.svg" --margin abc
refuse twice "more than once" "$work/r5.pdf" "$design" --production "$work/r5.pdf" --production "$work/r6.pdf"

[ $fails -eq 0 ] || { echo "$fails failure(s)"; exit 1; }
echo "production files: all passed"
