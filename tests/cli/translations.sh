#!/usr/bin/env bash
# Every translation file holds exactly the texts the sources mark for
# translation (lupdate would change nothing); tamblor-render speaks the language
# asked for in its progress messages, or the one the input document keeps.
set -euo pipefail
bin=$(cd "$1" && pwd)
src=$2
fail() { echo "$*"; exit 1; }
bash "$src/scripts/update-translations.sh" --check
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/tamblor-render" --seed 1 --lang en --verbose -o "$work/en.png" 2>"$work/en.txt"
"$bin/tamblor-render" --seed 1 --lang ru --verbose -o "$work/ru.png" 2>"$work/ru.txt"
grep -q '^Making of frame: 100%$' "$work/en.txt" || fail "no English progress: $(head -3 "$work/en.txt")"
grep -q '^Создание рамки: 100%$' "$work/ru.txt" || fail "no Russian progress: $(head -3 "$work/ru.txt")"
if grep -q '[А-Яа-я]' "$work/en.txt"; then fail "Russian in the English progress: $(grep '[А-Яа-я]' "$work/en.txt" | head -3)"; fi
cmp -s "$work/en.png" "$work/ru.png" || fail "the language changed the seal"
echo '{"english":true}' >"$work/english.json"
"$bin/tamblor-render" --lang ru --verbose "$work/english.json" -o "$work/doc.png" 2>"$work/doc.txt"
grep -q '^Making of frame: 100%$' "$work/doc.txt" || fail "the document's language was not followed: $(head -3 "$work/doc.txt")"
echo ok
