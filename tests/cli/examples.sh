#!/usr/bin/env bash
# Every example document renders into a seal: ink on the ring and in the middle,
# white corners, the same file twice, and the dump keeps the texts.
# Usage: examples.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1/tamblor-render
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Dark pixels (all channels below 128) of a 768 x 768 24-bit BMP inside the box
# x0..x1, y0..y1 (bottom-up rows of 2304 bytes after a 54-byte header).
dark_in() {
    python3 - "$@" <<'PY'
import sys
path, x0, x1, y0, y1 = sys.argv[1], *map(int, sys.argv[2:])
data = open(path, 'rb').read()
n = 0
for y in range(y0, y1 + 1):
    row = 54 + (767 - y) * 2304
    for x in range(x0, x1 + 1):
        b, g, r = data[row + 3 * x: row + 3 * x + 3]
        n += b < 128 and g < 128 and r < 128
print(n)
PY
}

count=0
for json in "$src"/examples/*.json; do
    name=$(basename "$json" .json)
    "$bin" "$json" -o "$work/$name.bmp" 2>"$work/$name.err" || fail "$name: $(cat "$work/$name.err")"
    "$bin" "$json" -o "$work/$name.again.bmp" 2>/dev/null || fail "$name: second render"
    cmp -s "$work/$name.bmp" "$work/$name.again.bmp" || fail "$name: two renders differ"
    [ "$(stat -c %s "$work/$name.bmp")" -eq $((54 + 768 * 2304)) ] || fail "$name: not a 768 x 768 24-bit bitmap"

    # Ring text: ink in the upper band of the seal (rows 30..200 near the middle column).
    ring=$(dark_in "$work/$name.bmp" 234 534 30 200)
    [ "$ring" -gt 300 ] || fail "$name: no ring text at the top ($ring dark pixels)"
    # Centre lines: ink around the centre.
    centre=$(dark_in "$work/$name.bmp" 284 484 334 434)
    [ "$centre" -gt 200 ] || fail "$name: no centre lines ($centre dark pixels)"
    # Corners of the square stay paper.
    corners=$(( $(dark_in "$work/$name.bmp" 0 20 0 20) + $(dark_in "$work/$name.bmp" 747 766 747 766) ))
    [ "$corners" -eq 0 ] || fail "$name: ink in the corners"

    # The dump carries the first row's upper text unchanged.
    first=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["lines"][0]["text"][0])' "$json")
    "$bin" "$json" --dump >"$work/$name.dump.json"
    dumped=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["lines"][0]["text"][0])' "$work/$name.dump.json")
    [ "$first" = "$dumped" ] || fail "$name: dump shows '$dumped' for '$first'"
    count=$((count + 1))
done
[ "$count" -ge 7 ] || fail "only $count examples found"
echo "ok: $count examples"
