#!/usr/bin/env bash
# tamblor-render: failures give a non-zero status, one clear line on standard error,
# and leave no output file behind.
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
passed=0

expect_failure() { # name, expected stderr fragment, output file that must not exist, command...
    local name=$1 fragment=$2 out=$3
    shift 3
    "$@" >"$tmp/stdout" 2>"$tmp/stderr"
    local status=$?
    if [ $status -eq 0 ]; then echo "FAIL $name: exit status 0"; fails=$((fails + 1)); return; fi
    if ! grep -q -- "$fragment" "$tmp/stderr"; then
        echo "FAIL $name: stderr lacks '$fragment':"; cat "$tmp/stderr"; fails=$((fails + 1)); return
    fi
    if [ -n "$out" ] && ls "$(dirname "$out")" | grep -q "$(basename "$out")"; then
        echo "FAIL $name: output left behind"; fails=$((fails + 1)); return
    fi
    passed=$((passed + 1))
}

echo '{"lines": [' >"$tmp/bad.json"
echo '{"lines": [{"size": ["big", 30]}]}' >"$tmp/badfield.json"
echo '{"controls": {"Edit7": "abc"}}' >"$tmp/badnumber.json"
echo '{}' >"$tmp/empty.json"
mkdir "$tmp/ro" && chmod 500 "$tmp/ro"

expect_failure missing-input "Cannot open file" "$tmp/a.png" "$bin/tamblor-render" "$tmp/nope.json" -o "$tmp/a.png"
expect_failure bad-json "Bad JSON" "$tmp/b.png" "$bin/tamblor-render" "$tmp/bad.json" -o "$tmp/b.png"
expect_failure bad-field "size" "$tmp/c.png" "$bin/tamblor-render" "$tmp/badfield.json" -o "$tmp/c.png"
expect_failure bad-number "'abc' is not a valid floating point value" "$tmp/d.png" "$bin/tamblor-render" "$tmp/badnumber.json" -o "$tmp/d.png"
expect_failure bad-extension "Unknown output type" "$tmp/e.xyz" "$bin/tamblor-render" "$tmp/empty.json" -o "$tmp/e.xyz"
expect_failure unknown-option "Unknown option" "" "$bin/tamblor-render" --frobnicate -o "$tmp/f.png"
expect_failure nothing-to-do "Nothing to do" "" "$bin/tamblor-render" "$tmp/empty.json"
if [ "$(id -u)" -ne 0 ]; then
    expect_failure unwritable "Cannot create file" "$tmp/ro/g.png" "$bin/tamblor-render" "$tmp/empty.json" -o "$tmp/ro/g.png"
fi
expect_failure no-directory "Cannot create file" "$tmp/nodir/g.png" "$bin/tamblor-render" "$tmp/empty.json" -o "$tmp/nodir/g.png"

# And the good paths: PNG and BMP of the default seal, and a dump that reads back.
if "$bin/tamblor-render" "$tmp/empty.json" -o "$tmp/ok.png" 2>"$tmp/stderr" && [ -s "$tmp/ok.png" ] &&
   "$bin/tamblor-render" -o "$tmp/ok.bmp" && [ "$(head -c 2 "$tmp/ok.bmp")" = "BM" ]; then
    passed=$((passed + 1))
else
    echo "FAIL good-render"; cat "$tmp/stderr"; fails=$((fails + 1))
fi
if "$bin/tamblor-render" --dump >"$tmp/dump.json" && "$bin/tamblor-render" "$tmp/dump.json" --dump >"$tmp/dump2.json" &&
   cmp -s "$tmp/dump.json" "$tmp/dump2.json" && grep -q -E '"Edit34": "0[,.]2"' "$tmp/dump.json"; then
    passed=$((passed + 1))
else
    echo "FAIL dump-round-trip"; diff "$tmp/dump.json" "$tmp/dump2.json" | head; fails=$((fails + 1))
fi
echo "$passed passed, $fails failed"
[ $fails -eq 0 ]
