#!/usr/bin/env bash
# tamblor-render tells an input's kind as the window does: by its name (.json,
# .bmp, a name holding "t73"), else by its first bytes. A JSON document, a
# parameter file and a finished seal under names that say nothing give the same
# outputs as under their own names.
set -euo pipefail
bin=$1/tamblor-render
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
fail() { echo "FAIL: $*"; exit 1; }

example=$src/examples/round-company.json
"$bin" "$example" --seed 1 -o "$work/named.png"
"$bin" "$example" -o "$work/named.t73"
"$bin" "$example" -o "$work/named.bmp"

cp "$example" "$work/seal-json.txt"
cp "$work/named.t73" "$work/parameters"
cp "$work/named.bmp" "$work/finished.dat"

"$bin" "$work/seal-json.txt" --seed 1 -o "$work/json-by-content.png"
cmp -s "$work/named.png" "$work/json-by-content.png" || fail "a JSON document named .txt does not render as the .json"
"$bin" "$work/parameters" --seed 1 -o "$work/t73-by-content.png"
"$bin" "$work/named.t73" --seed 1 -o "$work/t73-by-name.png"
cmp -s "$work/t73-by-name.png" "$work/t73-by-content.png" || fail "a parameter file without extension does not render as the .t73"
"$bin" "$work/finished.dat" -o "$work/reopened.bmp"
cmp -s "$work/named.bmp" "$work/reopened.bmp" || fail "a finished seal named .dat is not opened unbuilt"

# A name that says nothing and a file that cannot be read: the kind is unknown.
if out=$("$bin" "$work/missing" -o "$work/x.png" 2>&1); then fail "a missing input without extension accepted"; fi
grep -q "Unknown input type" <<<"$out" || fail "missing input message: $out"
[ ! -e "$work/x.png" ] || fail "a failed run left its output"
echo "input kinds: ok"
