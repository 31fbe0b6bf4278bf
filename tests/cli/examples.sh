#!/usr/bin/env bash
# Every example document renders into a seal: ring text at the top, centre lines
# in the middle, paper in the corners, the same file twice, and the dump keeps
# the texts.
# Usage: examples.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1/tamblor-render
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Decodes 768 x 768 PNGs, RGB or with a palette of 1 to 8 bits a pixel, into RGB
# rows. For each box "x0 x1 y0 y1" after the two file names prints: the dark
# pixels (all channels below 128) of the first image in the box, and the pixels
# where the two images differ.
compare_boxes() {
    python3 - "$@" <<'PY'
import struct, sys, zlib
def decode(path):
    data = open(path, 'rb').read()
    pos, idat, palette = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            w, h, depth, colour = struct.unpack('>IIBB', chunk[:10])
            assert (w, h) == (768, 768) and (depth, colour) in ((8, 2), (1, 3), (2, 3), (4, 3), (8, 3)), \
                'not a 768 x 768 RGB or palette image'
        elif kind == b'PLTE':
            palette = [chunk[i:i + 3] for i in range(0, length, 3)]
        elif kind == b'IDAT':
            idat += chunk
        pos += 12 + length
    bits = depth * (3 if colour == 2 else 1)
    raw, stride, bpp = zlib.decompress(idat), (768 * bits + 7) // 8, max(1, bits // 8)
    rows, prev, i = [], bytearray(stride), 0
    for y in range(768):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        if colour == 3:
            per = 8 // depth
            index = lambda x: (line[x // per] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1)
            line = bytearray(b''.join(palette[index(x)] for x in range(768)))
        rows.append(line)
    return rows
first, second = decode(sys.argv[1]), decode(sys.argv[2])
for box in sys.argv[3:]:
    x0, x1, y0, y1 = map(int, box.split())
    cells = [(y, 3 * x) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
    dark = sum(1 for y, x in cells if max(first[y][x:x + 3]) < 128)
    differ = sum(1 for y, x in cells if first[y][x:x + 3] != second[y][x:x + 3])
    print(dark, differ)
PY
}

first_text() {
    python3 -c 'import json, sys
rows = [r for r in json.load(open(sys.argv[1]))["lines"] if r.get("text", ["", ""])[0]]
print(rows[0]["text"][0] if rows else "")' "$1"
}

count=0
for json in "$src"/examples/*.json; do
    name=$(basename "$json" .json)
    "$bin" "$json" -o "$work/$name.png" 2>"$work/$name.err" || fail "$name: $(cat "$work/$name.err")"
    "$bin" "$json" -o "$work/$name.again.png" 2>/dev/null || fail "$name: second render"
    cmp -s "$work/$name.png" "$work/$name.again.png" || fail "$name: two renders differ"

    # The same document with every text turned into spaces: the same rows and
    # rings, no letters. What differs is the text.
    python3 -c 'import json, sys
d = json.load(open(sys.argv[1]))
blank = lambda t: " " * len(t)
for r in d.get("lines", []): r["text"] = [blank(t) for t in r.get("text", ["", ""])]
for c in d.get("centreLines", []): c["text"] = blank(c.get("text", ""))
json.dump(d, open(sys.argv[2], "w"), ensure_ascii=False)' "$json" "$work/$name.bare.json"
    "$bin" "$work/$name.bare.json" -o "$work/$name.bare.png" 2>/dev/null || fail "$name: render without texts"

    # Ring text across the top, centre lines around the centre, paper in two corners.
    read -r _ ring _ centre corner1 _ corner2 _ < <(compare_boxes "$work/$name.png" "$work/$name.bare.png" \
        "234 534 20 240" "284 484 334 434" "0 20 0 20" "747 766 747 766" | xargs) \
        || fail "$name: cannot read the images"
    [ "$ring" -gt 300 ] || fail "$name: no ring text at the top ($ring pixels of text)"
    [ "$centre" -gt 300 ] || fail "$name: no centre lines ($centre pixels of text)"
    [ $((corner1 + corner2)) -eq 0 ] || fail "$name: ink in the corners"

    # The dump carries the texts unchanged.
    "$bin" "$json" --dump >"$work/$name.dump.json"
    [ "$(first_text "$json")" = "$(first_text "$work/$name.dump.json")" ] || fail "$name: dump changed the first text"
    count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no examples found"
echo "ok: $count examples"
