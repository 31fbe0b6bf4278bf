#!/usr/bin/env bash
# tamblor-render --template, --set, --csv, --list-templates and --fit: seals from
# templates with their numbers checked, one seal a row of a table (a bad row among
# good ones, quoted fields, Cyrillic), and a table whose rows would write one file
# refused before any seal is made.
# Usage: templates.sh BIN_DIR SOURCE_DIR
set -u
bin=$(realpath "$1")/tamblor-render
src=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
passed=0
fail() { echo "FAIL $1"; [ -f "$tmp/stderr" ] && sed 's/^/  /' "$tmp/stderr"; fails=$((fails + 1)); }
pass() { passed=$((passed + 1)); }
# The user's own templates go to a folder of the test's own.
export XDG_DATA_HOME="$tmp/user-data"

run() {
    "$bin" "$@" >"$tmp/stdout" 2>"$tmp/stderr"
    status=$?
}
has_error() { grep -q -F -- "$1" "$tmp/stderr"; }
cd "$tmp" || exit 1

# --- The list: one line a template, "NAME: field, field, ..." -------------------------
run --list-templates
[ $status -eq 0 ] && pass || fail "--list-templates: status $status"
grep -qx "ooo: name, ogrn, inn, city, purpose" stdout && pass || fail "--list-templates: ooo's line"
grep -qx "ip: name, ogrnip, inn, city" stdout && pass || fail "--list-templates: ip's line"
[ "$(wc -l <stdout)" -ge 12 ] && pass || fail "--list-templates: fewer than twelve templates"

# --- One seal from a template ---------------------------------------------------------
run --template ooo --set name="ВЕКТОР" --set inn=7701234560 --set ogrn=1027700132195 --set city=МОСКВА -o ooo.png
[ $status -eq 0 ] && [ -s ooo.png ] && [ ! -s stderr ] && pass || fail "--template ooo: status $status"
# A template given by its file is the same template.
run --template "$src/data/templates/ooo.json" --set name="ВЕКТОР" --set inn=7701234560 --set ogrn=1027700132195 \
    --set city=МОСКВА -o ooo-file.png
cmp -s ooo.png ooo-file.png && pass || fail "--template FILE differs from --template NAME"
# A wrong check digit is warned of, and the seal is still made.
run --template ooo --set name="ВЕКТОР" --set inn=7701234567 -o wrong.png
[ $status -eq 0 ] && [ -s wrong.png ] && has_error "ИНН: Контрольная цифра ИНН не сходится" && pass ||
    fail "wrong ИНН: status $status or no warning"
run --lang en --template ooo --set inn=7701234567 -o wrong-en.png
has_error "INN: The check digit of the INN does not match" && pass || fail "wrong ИНН in English"
# A field the template does not have stops the run and names the fields it has.
run --template ip --set kpp=770101001 -o nothing.png
[ $status -eq 1 ] && [ ! -e nothing.png ] && has_error "has no field kpp" && pass || fail "unknown field: status $status"
run --template nosuch -o nothing.png
[ $status -eq 1 ] && has_error "Нет шаблона nosuch" && pass || fail "unknown template: status $status"
# Every shipped template makes a seal with its samples.
for t in "$src"/data/templates/*.json; do
    name=$(basename "$t" .json)
    run --template "$name" --samples -o "sample-$name.png"
    [ $status -eq 0 ] && [ -s "sample-$name.png" ] && [ ! -s stderr ] && pass || fail "--samples $name: status $status"
done
# A name too long for any size says so and makes nothing.
long=$(printf 'ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ %.0s' 1 2 3 4 5)
run --template ooo --set name="$long" -o long.png
[ $status -eq 1 ] && [ ! -e long.png ] && has_error "не помещается" && pass || fail "too long a name: status $status"

# --- --fit on a document ------------------------------------------------------------
run "$src/examples/round-company.json" --fit --dump
[ $status -eq 0 ] && pass || fail "--fit --dump: status $status"
run "$src/examples/round-company.json" --fit -o fitted.png
[ $status -eq 0 ] && ! cmp -s fitted.png ooo.png && pass || fail "--fit: status $status"
run "$src/examples/round-company.json" --gap 0.5 -o x.png
[ $status -eq 2 ] && pass || fail "--gap without --fit: status $status"

# --- --picture: the centre picture from the library by name, or a file ----------------
run --template oval --samples -o oval.png
run --template oval --samples --picture scales -o oval-scales.png
[ $status -eq 0 ] && [ ! -s stderr ] && ! cmp -s oval.png oval-scales.png && pass || fail "--picture scales: status $status"
run --template oval --samples --picture "$src/data/pictures/scales.bmp" -o oval-file.png
cmp -s oval-scales.png oval-file.png && pass || fail "--picture FILE differs from the library's picture by name"
# The default document gets the picture, "Картинка в центре" ticked.
run --picture KEY.bmp --dump
[ $status -eq 0 ] && grep -q '"centrePicName": ".*/pictures/key.bmp"' stdout && pass || fail "--picture KEY.bmp --dump"
# A batch line takes it as a single run does.
printf '%s\n' "'$src/examples/round-company.json' batch-tooth.png --picture tooth" >pictures.list
run --batch pictures.list
run "$src/examples/round-company.json" --picture tooth -o single-tooth.png
cmp -s batch-tooth.png single-tooth.png && pass || fail "--picture in a batch line differs from the single run"
run --picture nosuch -o x.png
[ $status -eq 1 ] && [ ! -e x.png ] && has_error "No picture nosuch in the library (its pictures: medical-cross, scales" &&
    pass || fail "--picture nosuch: status $status"
run "$src/examples/round-company.json" -o finished.bmp
run finished.bmp --picture tooth -o x.png
[ $status -eq 2 ] && [ ! -e x.png ] && pass || fail "--picture on a finished seal: status $status"

# --- Many seals from a table ------------------------------------------------------
mkdir out
printf '%s\r\n' \
    'name,inn,ogrn,city' \
    '"ООО ""ВЕКТОР, ЛТД""",7701234560,1027700132195,МОСКВА' \
    'РОМАШКА,7707083893,,"САНКТ-' \
    'ПЕТЕРБУРГ"' \
    'ЛИПА,7736050003,1027739609391' \
    'ЛАДА,7701234567,1027739609391,ТОЛЬЯТТИ' >table.csv
run --template ooo --csv table.csv -o 'out/{inn}.png' -j 2
[ $status -eq 1 ] && pass || fail "table with a bad row: status $status, not 1"
has_error "table.csv:5: 3 fields, the header has 4" && pass || fail "the bad row is not named by its line"
has_error "table.csv:6: warning: ИНН: Контрольная цифра ИНН не сходится" && pass || fail "the wrong ИНН of line 6"
[ -s out/7701234560.png ] && [ -s out/7707083893.png ] && [ -s out/7701234567.png ] && [ ! -e out/7736050003.png ] &&
    pass || fail "the good rows were not all made: $(ls out)"
# Each row's seal is the single run's.
run --template ooo --set name='ООО "ВЕКТОР, ЛТД"' --set inn=7701234560 --set ogrn=1027700132195 --set city=МОСКВА \
    -o single.png
cmp -s single.png out/7701234560.png && pass || fail "a table's seal differs from the single run's"
run --template ooo --set name=РОМАШКА --set inn=7707083893 --set city="САНКТ-
ПЕТЕРБУРГ" -o single2.png
cmp -s single2.png out/7707083893.png && pass || fail "a quoted line break differs from the single run's"
# An output name two rows share is refused before any seal is made.
printf 'name,inn,city\nА,7701234560,МОСКВА\nБ,7707083893,МОСКВА\nВ,7736050003,ТВЕРЬ\n' >same.csv
run --template ooo --csv same.csv -o 'same/{city}.png'
[ $status -eq 1 ] && has_error "same.csv:3: writes same/МОСКВА.png, as line 2 does" && [ ! -e same/ТВЕРЬ.png ] &&
    pass || fail "two rows writing one file: status $status"
# A column that is no field of the template, and an output name without a column.
printf 'name,passport\nА,1\n' >bad.csv
run --template ooo --csv bad.csv -o 'x/{name}.png'
[ $status -eq 1 ] && has_error "has no field passport" && [ ! -e x ] && pass || fail "unknown column: status $status"
run --template ooo --csv table.csv -o 'one.png'
[ $status -eq 2 ] && pass || fail "--csv with a fixed output name: status $status"

echo "$passed passed, $fails failed"
[ $fails -eq 0 ]
