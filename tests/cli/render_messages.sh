#!/usr/bin/env bash
# tamblor-render answers a broken input, a bad option or a failed output with
# exactly the line (or the two lines of a usage error) given here, and a failed
# run leaves no file behind, temporary ones included.
set -u
bin=$1
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
cd "$tmp"
R=$bin/tamblor-render
fails=0
passed=0
fail() { echo "FAIL $1"; fails=$((fails + 1)); }

# name, expected standard error (exact), command...
expect_lines() {
    local name=$1 expected=$2
    shift 2
    "$@" >stdout 2>stderr
    local status=$?
    if [ $status -eq 0 ]; then fail "$name: exit status 0"; return; fi
    if [ "$(cat stderr)" != "$expected" ]; then
        fail "$name: expected"; printf '%s\n' "$expected"; echo "got:"; cat stderr; return
    fi
    passed=$((passed + 1))
}

# Inputs made from what the renderer writes itself.
"$R" -o whole.t73 && "$R" -o whole.bmp || { echo "cannot render"; exit 1; }
head -c 3000 whole.t73 >cut.t73
echo '{"controls":{"Edit33":"12,3457"}}' >marker.json && "$R" marker.json -o marker.t73
python3 - <<'PY'
d = open('marker.t73', 'rb').read()
marker = b'\x0712,3457'
open('linebreak.t73', 'wb').write(d.replace(marker, b'\x030\n2'))
open('linebreak.at', 'w').write(str(d.index(marker)))
PY
head -c 1000 whole.bmp >cut.bmp
bmp_size=$(stat -c %s whole.bmp)
echo '{"lines":[{"size":[-5,30]}]}' >minus5.json
echo '{"lines":[{},{},{},{"size":"big"}]}' >type.json
echo '{"lines":[{},{},{},{"size":[30,true]}]}' >element.json
echo '{"controls":{"Edit13":"500"}}' >box.json
echo '{"centreLines":[{"size":100000}]}' >centre.json
echo '{"lines":[{"text":["a\nb",""]}], "controls":{"SpinEdit7":10}}' >spin.json
printf '{"lines": [\n{"text": ["x"' >syntax.json

expect_lines cut-t73 \
    "tamblor-render: cut.t73: field centreLines[21].bold at byte 3000: Read beyond end of file" \
    "$R" cut.t73 -o out.png
expect_lines line-break-in-a-box \
    "tamblor-render: linebreak.t73: field Edit33 at byte $(cat linebreak.at): '0\\n2' is not a valid floating point value" \
    "$R" linebreak.t73 -o out.png
expect_lines json-size-minus-5 \
    "tamblor-render: minus5.json: field size at lines[0].size[0]: -5 is outside 0..200" \
    "$R" minus5.json -o out.png
expect_lines json-unknown-type \
    "tamblor-render: type.json: field size at lines[3].size: must be an array of two values, not a string \"big\"" \
    "$R" type.json -o out.png
expect_lines json-element-type \
    "tamblor-render: element.json: field size at lines[3].size[1]: must be a whole number, not true" \
    "$R" element.json -o out.png
expect_lines json-box-range \
    "tamblor-render: box.json: field Edit13 at controls.Edit13: 500 is outside 0..100" \
    "$R" box.json -o out.png
expect_lines json-centre-size \
    "tamblor-render: centre.json: field size at centreLines[0].size: 100000 is outside 0..300" \
    "$R" centre.json -o out.png
expect_lines json-spin-edit \
    "tamblor-render: spin.json: field SpinEdit7 at controls.SpinEdit7: 10 is outside 20..160" \
    "$R" spin.json -o out.png
expect_lines json-syntax \
    "tamblor-render: syntax.json: at byte 25: Bad JSON: unterminated string" \
    "$R" syntax.json -o out.png
expect_lines bmp-declares-more \
    "tamblor-render: cut.bmp: Bitmap image is not valid (the header declares $bmp_size bytes, the file holds 1000)" \
    "$R" cut.bmp -o out.png
expect_lines missing-input "tamblor-render: Cannot open file nothing.t73" "$R" nothing.t73 -o out.png
expect_lines two-outputs \
    "tamblor-render: Option -o is given more than once (a.png and b.bmp)
Try 'tamblor-render --help' for more information." \
    "$R" -o a.png -o b.bmp
expect_lines unknown-option \
    "tamblor-render: Unknown option: --frobnicate
Try 'tamblor-render --help' for more information." \
    "$R" --frobnicate -o a.png
expect_lines same-file-twice "tamblor-render: a.png is given for two outputs" "$R" -o a.png --pdf a.png
[ -e a.png ] || [ -e b.bmp ] && fail "usage errors wrote a file"

# --pdf into a folder it cannot write, after a good -o: neither is left, and a
# file the run would have replaced keeps its content.
mkdir out
if [ "$(id -u)" -ne 0 ]; then
    mkdir locked && chmod 500 locked
    expect_lines pdf-unwritable "tamblor-render: Cannot create file locked/seal.pdf" "$R" -o out/seal.png --pdf locked/seal.pdf
fi
expect_lines pdf-no-folder "tamblor-render: Cannot create file missing/seal.pdf" "$R" -o out/seal.png --pdf missing/seal.pdf
echo old >out/kept.png
expect_lines pdf-fails-existing-kept "tamblor-render: Cannot create file missing/seal.pdf" \
    "$R" -o out/kept.png --pdf missing/seal.pdf
[ "$(ls -A out)" = kept.png ] || fail "files left behind: $(ls -A out)"
[ "$(cat out/kept.png)" = old ] || fail "an existing output was changed"

# Both outputs of a good run, each a whole file of its kind, nothing else.
if "$R" -o out/both.png --pdf out/both.pdf 2>stderr && [ ! -s stderr ] &&
   [ "$(head -c 4 out/both.pdf)" = "%PDF" ] && [ "$(ls -A out | sort | tr '\n' ' ')" = "both.pdf both.png kept.png " ]; then
    passed=$((passed + 1))
else
    fail "good run with two outputs: $(cat stderr) / $(ls -A out)"
fi

# A blank picture name names no picture: no warning, no error.
echo '{"centrePicName":" ","framePicName":"pictures/"}' >blank.json
if "$R" blank.json -o out/blank.png 2>stderr && [ ! -s stderr ]; then
    passed=$((passed + 1))
else
    fail "blank picture names: $(cat stderr)"
fi
echo "$passed passed, $fails failed"
[ $fails -eq 0 ]
