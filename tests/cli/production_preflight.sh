#!/usr/bin/env bash
# tamblor-render --preflight: a table of designs with one known breach each of
# a stamp maker's limits; each is reported naming the right element, and the
# run exits 1. A design within the limits passes with status 0 and no line.
set -uo pipefail
bin=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
/usr/bin/python3 "$src/tests/data/production/preflight-breaches.py" "$work"
fails=0

expect() { # name expected-status pattern args...
    # Breaches are read from standard output, one line each; errors from standard error.
    local name=$1 status=$2 pattern=$3
    shift 3
    "$bin/tamblor-render" --lang en "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || { echo "FAIL $name: status $got"; cat "$work/out" "$work/err"; fails=$((fails + 1)); return; }
    local where=$work/out
    [ "$status" -ne 2 ] || where=$work/err
    if [ -n "$pattern" ]; then
        grep -Eq -- "^$pattern" "$where" || { echo "FAIL $name: no line like '$pattern':"; cat "$work/out" "$work/err"; fails=$((fails + 1)); }
    else
        [ ! -s "$work/out" ] || { echo "FAIL $name: reports"; cat "$work/out"; fails=$((fails + 1)); }
    fi
    if [ "$status" -ne 2 ]; then
        [ ! -s "$work/err" ] || { echo "FAIL $name: standard error"; cat "$work/err"; fails=$((fails + 1)); }
    else
        [ ! -s "$work/out" ] || { echo "FAIL $name: standard output"; cat "$work/out"; fails=$((fails + 1)); }
    fi
}

d=$work
# Limits a clean seal meets (its letters have no sharp notches, which a stricter
# white gap would find); the breaches below are far beyond them.
limits=(--min-line 0.1 --min-gap 0.08 --min-letter 1.5 --min-edge 0.5)
expect clean 0 "" "$d/clean.json" --preflight "${limits[@]}"
expect thin-underline 1 "thin ink line 0\.0[0-9] mm \(at least 0\.1 mm\): underline of row 2 at \(" \
    "$d/thin-underline.json" --preflight "${limits[@]}"
expect small-centre-line 1 "small letters 0\.[0-9]+ mm \(at least 1\.5 mm\): centre line 1 " \
    "$d/small-centre-line.json" --preflight "${limits[@]}"
expect narrow-inverse-gap 1 "narrow white gap 0\.0[0-7] mm \(at least 0\.08 mm\): row 2, letter [0-9]+ " \
    "$d/narrow-inverse.json" --preflight "${limits[@]}"
# The edge: with a 0.2 mm margin the outer ring's ink is 0.2 mm from the sheet's edge.
expect ink-at-edge 1 "ink near the edge 0\.[12][0-9] mm \(at least 0\.5 mm\): " \
    "$d/clean.json" --preflight --margin 0.2 "${limits[@]}"
# The limits are the user's: a looser one passes what a stricter one breaks.
expect own-limit 0 "" "$d/thin-underline.json" --preflight --min-line 0.04 --min-gap 0.08
expect bad-limit 2 "tamblor-render: .*--min-gap" "$d/clean.json" --preflight --min-gap x

[ $fails -eq 0 ] || { echo "$fails failure(s)"; exit 1; }
echo "preflight: all passed"
