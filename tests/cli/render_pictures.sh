#!/usr/bin/env bash
# tamblor-render draws the frame and the emblem from the pictures beside it,
# finds pictures named by another machine there, and renders on with a warning
# when a named picture is missing.
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

render() { # name, json or "", extra args...
    local name=$1 input=$2
    shift 2
    if [ -n "$input" ]; then
        echo "$input" >"$tmp/$name.json"
        "$bin/tamblor-render" "$tmp/$name.json" "$@" 2>"$tmp/$name.err"
    else
        "$bin/tamblor-render" "$@" 2>"$tmp/$name.err"
    fi
}

render default "" -o "$tmp/default.png" || fail "default render"
[ -s "$tmp/default.err" ] && fail "default render warns: $(cat "$tmp/default.err")"

render bare '{"controls": {"Edit9": "0", "CheckBox28": false}}' -o "$tmp/bare.png" || fail "bare render"
cmp -s "$tmp/default.png" "$tmp/bare.png" && fail "frame and emblem leave no trace"

render foreign '{"framePicName": "C:\\Program Files\\Tamblor\\R3.BMP"}' --dump >"$tmp/foreign.dump" ||
    fail "foreign name render"
[ -s "$tmp/foreign.err" ] && fail "foreign name warns: $(cat "$tmp/foreign.err")"
grep -q '"framePicName": ".*/r3.bmp"' "$tmp/foreign.dump" || fail "foreign name not found beside the program"

render missing '{"framePicName": "D:\\gone\\nothing.bmp"}' -o "$tmp/missing.png" || fail "missing picture stops the render"
grep -q "warning: Cannot open file .*nothing.bmp" "$tmp/missing.err" || fail "missing picture not reported"
[ -s "$tmp/missing.png" ] || fail "no output with a missing picture"

[ $fails -eq 0 ] && echo "render_pictures: all passed"
exit $((fails > 0))
