#!/usr/bin/env bash
# tamblor-render with a bitmap: a .bmp input opens a finished seal (no build) whose
# depth the saved file keeps; a built seal is saved at 8 bits; a bad or missing
# file is reported.
set -euo pipefail
bin=$1
src=$2
suite=$src/tests/data/bmpsuite
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work

bits() { od -An -tu2 -j28 -N2 "$1" | tr -d ' '; }
colours() { od -An -tu4 -j46 -N4 "$1" | tr -d ' '; }
fail() { echo "FAIL: $*"; exit 1; }

"$bin/tamblor-render" "$suite/g/pal4rle.bmp" -o "$work/opened.bmp"
[ "$(bits "$work/opened.bmp")" = 4 ] || fail "opened 4-bit seal saved at $(bits "$work/opened.bmp") bits"
[ "$(colours "$work/opened.bmp")" = 12 ] || fail "opened seal's colour table not kept"

"$bin/tamblor-render" "$suite/g/rgb24.bmp" -o "$work/copy.png"
[ "$(/usr/bin/python3 -c 'import sys; from PIL import Image; print(Image.open(sys.argv[1]).size)' "$work/copy.png")" = "(127, 64)" ] \
  || fail "finished seal not passed through unbuilt"

"$bin/tamblor-render" --seed 1 -o "$work/built.bmp"
[ "$(bits "$work/built.bmp")" = 8 ] || fail "built seal saved at $(bits "$work/built.bmp") bits"
[ "$(colours "$work/built.bmp")" = 256 ] || fail "built seal's table has $(colours "$work/built.bmp") entries"

if out=$("$bin/tamblor-render" "$suite/b/badrle.bmp" -o "$work/x.bmp" 2>&1); then fail "bad file accepted"; fi
grep -q "Bitmap image is not valid" <<<"$out" || fail "bad file message: $out"
if out=$("$bin/tamblor-render" "$work/missing.bmp" -o "$work/x.bmp" 2>&1); then fail "missing file accepted"; fi
grep -q "Cannot open file $work/missing.bmp" <<<"$out" || fail "missing file message: $out"
[ ! -e "$work/x.bmp" ] || fail "output written after a failed open"
echo "finished_seal: all ok"
