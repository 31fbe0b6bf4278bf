#!/usr/bin/env bash
# tamblor-demo: a script becomes a recording and lists back; a cut recording is refused.
set -euo pipefail
bin=$1
tool="$bin/tamblor-demo"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat > "$tmp/script" <<'SCRIPT'
# pointer, a click and typing into Edit26
glide 40 20 2
click
type 7 "Ая"
wait 1
SCRIPT
"$tool" compile "$tmp/script" "$tmp/demo" >/dev/null
size=$(stat -c %s "$tmp/demo")
[ "$size" -eq $((5 + 5 + 5 + 6 + 6 + 5)) ] || { echo "size $size"; exit 1; }

expected="move 20 10
move 40 20
click 40 20
type 7 'А' at 40 20
type 7 'я' at 40 20
move 40 20"
actual=$("$tool" dump "$tmp/demo")
[ "$actual" = "$expected" ] || { echo "dump differs:"; echo "$actual"; exit 1; }

head -c 24 "$tmp/demo" > "$tmp/cut"
if "$tool" dump "$tmp/cut" > "$tmp/out" 2> "$tmp/err"; then
  echo "cut recording accepted"; exit 1
fi
grep -q "Read beyond end of file" "$tmp/err"
[ "$(wc -l < "$tmp/out")" -eq 4 ]

echo "type 1 x" > "$tmp/bad"
echo "move SpeedButton2" >> "$tmp/bad"
if "$tool" compile "$tmp/bad" "$tmp/never" 2> "$tmp/err"; then
  echo "bad script accepted"; exit 1
fi
grep -q "Line 2" "$tmp/err"
[ ! -e "$tmp/never" ]
echo ok
