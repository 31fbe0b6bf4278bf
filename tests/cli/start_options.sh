#!/usr/bin/env bash
# The program's own command-line options: a bad language is refused before any
# window shows; "--write-demo" writes a recording of a script against the real
# window and ends, failing cleanly on a control the window does not have.
set -euo pipefail
bin=$(cd "$1" && pwd)
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }
run() { timeout 120 "$bin/tamblor" "$@"; }

code=0; run --lang de 2> "$tmp/err" || code=$?
[ "$code" -eq 2 ] || fail "bad language: exit $code"
grep -q "Bad language" "$tmp/err" || fail "no message for a bad language"

code=0; run --write-demo "$tmp/only-script" 2> "$tmp/err" || code=$?
[ "$code" -eq 2 ] || fail "--write-demo without OUT: exit $code"

cat > "$tmp/script" <<'SCRIPT'
glide TabbedNotebook1:2 2
click
type 7 "Да"
move SpeedButton2
SCRIPT
(cd "$bin" && run --write-demo "$tmp/script" "$tmp/demo")
"$bin/tamblor-demo" dump "$tmp/demo" > "$tmp/dump"
[ "$(wc -l < "$tmp/dump")" -eq 6 ] || { cat "$tmp/dump"; fail "records"; }
grep -q "^type 7 'Д'" "$tmp/dump" || fail "typing not recorded"

echo "click SpeedButton99" > "$tmp/bad"
code=0; (cd "$bin" && run --write-demo "$tmp/bad" "$tmp/never") 2> "$tmp/err" || code=$?
[ "$code" -eq 1 ] || fail "unknown control: exit $code"
grep -q "Line 1" "$tmp/err" || fail "no line in the message"
[ ! -e "$tmp/never" ] || fail "a recording was written for a bad script"

# The shipped recording reads back whole.
"$bin/tamblor-demo" dump "$src/data/demo" > "$tmp/shipped"
grep -q "^click" "$tmp/shipped" || fail "shipped recording has no clicks"
echo ok
