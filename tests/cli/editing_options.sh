#!/usr/bin/env bash
# tamblor-render's editing options: applied in command-line order, repeatable with --seed.
# Usage: editing_options.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1/tamblor-render
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
render() { local out=$1; shift; "$bin" "$@" -o "$work/$out" 2>"$work/$out.err" || fail "render $out: $(cat "$work/$out.err")"; }
same() { cmp -s "$work/$1" "$work/$2" || fail "$1 and $2 differ"; }
differ() { ! cmp -s "$work/$1" "$work/$2" || fail "$1 and $2 are the same"; }
# Blue, green, red of pixel (x, y) of a 768 x 768 24-bit BMP (bottom-up rows of 2304 bytes).
pixel() { od -An -tu1 -j $((54 + (767 - $3) * 2304 + $2 * 3)) -N3 "$work/$1" | xargs; }

render plain.bmp --seed 1
render neg.bmp --seed 1 --negative
render negneg.bmp --seed 1 --negative --negative
differ plain.bmp neg.bmp
same plain.bmp negneg.bmp
[ "$(pixel neg.bmp 0 0)" = "0 0 0" ] || fail "negative of white is not black"

# Order matters: scratching white paper changes nothing, scratching the negative does.
render scratch_then_neg.bmp --seed 1 --scratch --negative
render neg_then_scratch.bmp --seed 1 --negative --scratch
same scratch_then_neg.bmp neg.bmp
differ neg_then_scratch.bmp neg.bmp

# The same seed gives the same file; another seed another one.
render auto_a.bmp --seed 5 --negative --direction 1,-1 --lines 50 --auto --tolerance 2 --spoil --smear
render auto_b.bmp --seed 5 --negative --direction 1,-1 --lines 50 --auto --tolerance 2 --spoil --smear
render auto_c.bmp --seed 6 --negative --direction 1,-1 --lines 50 --auto --tolerance 2 --spoil --smear
same auto_a.bmp auto_b.bmp
differ auto_a.bmp auto_c.bmp

# Settings act on the effects after them.
render lines_after.bmp --seed 3 --negative --scratch --lines 1
render lines_before.bmp --seed 3 --negative --lines 1 --scratch
differ lines_after.bmp lines_before.bmp

# Rotation paints in the ink colour given by --ink (wherever it stands); corners stay white.
render rot.bmp --negative --rotate 45 --ink 00FF80
[ "$(pixel rot.bmp 384 384)" = "128 255 0" ] || fail "centre after rotation: $(pixel rot.bmp 384 384)"
[ "$(pixel rot.bmp 2 2)" = "255 255 255" ] || fail "corner after rotation: $(pixel rot.bmp 2 2)"

# The exact dialog colour, sliders limited.
dump=$("$bin" --ink FF0000 --dump 2>/dev/null)
grep -q '"inkColour": 255,' <<<"$dump" || fail "ink FF0000 is not 255"
grep -q '"TrackBar2": 252,' <<<"$dump" || fail "red slider not limited to 252"

# Bad values are refused with exit status 2.
for bad in "--direction 2,0" "--direction 1" "--lines 0" "--lines 5001" "--tolerance 10" "--ink 12345G" "--ink FFF" "--rotate x" "--rotate"; do
    set +e
    # shellcheck disable=SC2086
    "$bin" $bad -o "$work/bad.png" >/dev/null 2>&1
    rc=$?
    set -e
    [ "$rc" = 2 ] || fail "'$bad' gave exit status $rc"
done
echo "editing options: all checks passed"
