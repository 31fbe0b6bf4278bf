#!/usr/bin/env bash
# tamblor-render against what an attacker or a clumsy user gives it: hostile PDFs
# (made here by tests/tools/make_pdf.py), devices, FIFOs, endless pipes, huge
# arguments, outputs that name inputs, long names, folder links, a full disk and
# interrupted runs. Each is refused in one line naming the file and the reason,
# within seconds, leaving no file behind, or (a page that hides its state) stamped
# where it belongs; no run crashes, hangs or runs out of memory.
# Usage: hostile_inputs.sh BIN_DIR SOURCE_DIR
set -u
bin=$(realpath "$1")
src=$(realpath "$2")
R=$bin/tamblor-render
tmp=$(mktemp -d)
fifo_writer=
cleanup() {
    [ -n "$fifo_writer" ] && kill "$fifo_writer" 2>/dev/null
    mountpoint -q "$tmp/full" 2>/dev/null && umount "$tmp/full"
    rm -rf "$tmp"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$tmp
fails=0
passed=0
fail() { echo "FAIL $1"; [ -f "$tmp/stderr" ] && head -c 2000 "$tmp/stderr" | sed 's/^/  /'; fails=$((fails + 1)); }
pass() { passed=$((passed + 1)); }
measure="/usr/bin/python3 $src/tests/tools/page_pixels.py"
cd "$tmp" || exit 1

# run CMD...: status in $status, standard error in stderr; a run over 20 s is a hang.
run() {
    timeout 20 "$@" >stdout 2>stderr
    status=$?
}

# refused NAME "TEXT" CMD...: exit 1 within the time, one line holding TEXT, no
# output file (out.* in this folder), no hidden temporary.
refused() {
    local name=$1 text=$2
    shift 2
    run "$@"
    if [ $status -eq 124 ]; then fail "$name: hangs"; return; fi
    if [ $status -ne 1 ]; then fail "$name: status $status"; return; fi
    if [ "$(wc -l <stderr)" -ne 1 ]; then fail "$name: not one line"; return; fi
    if ! grep -q -F -- "$text" stderr; then fail "$name: no '$text'"; return; fi
    if ls -A | grep -q -e '^out\.' -e '^\.'; then fail "$name: left a file: $(ls -A | tr '\n' ' ')"; return; fi
    pass
}

# The seal stamped: a finished seal whose ink is a full 40 mm square.
/usr/bin/python3 - seal.bmp <<'PY'
import struct, sys
side = 768
pixels = b"\x00\x00\x00" * side * side
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, side, side, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
open(sys.argv[1], "wb").write(header + info + pixels)
PY
mkdir pdfs
for kind in plain deep unbalanced open-state huge-box tiny-unit huge-unit no-pages; do
    /usr/bin/python3 "$src/tests/tools/make_pdf.py" "$kind" "pdfs/$kind.pdf"
done

# --- PDFs that bring the PDF library down, or that it cannot place a seal on.
refused deep-tree "The PDF file is damaged: pdfs/deep.pdf (the page tree is more than" \
    "$R" seal.bmp --stamp pdfs/deep.pdf -o out.pdf
refused no-pages "The PDF file has no pages: pdfs/no-pages.pdf" "$R" seal.bmp --stamp pdfs/no-pages.pdf -o out.pdf
refused huge-box "Page 1 of pdfs/huge-box.pdf has an impossible size" "$R" seal.bmp --stamp pdfs/huge-box.pdf -o out.pdf
refused tiny-unit "Page 1 of pdfs/tiny-unit.pdf has an impossible size" "$R" seal.bmp --stamp pdfs/tiny-unit.pdf -o out.pdf
refused huge-unit "Page 1 of pdfs/huge-unit.pdf has an impossible size" "$R" seal.bmp --stamp pdfs/huge-unit.pdf -o out.pdf
refused place-off-page "The place 1000000,1000000 mm is off page 1 (210 x 297 mm)" \
    "$R" seal.bmp --stamp pdfs/plain.pdf --place 1000000,1000000 -o out.pdf
head -c 300 pdfs/plain.pdf >pdfs/truncated.pdf
refused truncated-reason "The PDF file is damaged: pdfs/truncated.pdf (" "$R" seal.bmp --stamp pdfs/truncated.pdf -o out.pdf

# A page whose content restores states it never saved (or leaves them open) still
# gets the seal at its true size and place.
for kind in unbalanced open-state; do
    run "$R" seal.bmp --stamp "pdfs/$kind.pdf" --place 100,100 -o "stamped-$kind.pdf"
    if [ $status -ne 0 ]; then fail "$kind: status $status"; continue; fi
    pdftoppm -r 72 -png -singlefile "stamped-$kind.pdf" after >/dev/null 2>&1
    # The 40 mm square of ink from 80 to 120 mm: ink just inside its corners, paper just outside.
    ink=$(for xy in "81 81" "119 81" "81 119" "119 119" "100 100"; do $measure pixel 72 after.png $xy; done | sort -u)
    paper=$(for xy in "78 100" "122 100" "100 78" "100 122"; do $measure pixel 72 after.png $xy; done | sort -u)
    dark=$(awk '$1 < 60 && $2 < 60 && $3 < 60' <<<"$ink")
    [ -n "$ink" ] && [ "$dark" = "$ink" ] && [ "$paper" = "255 255 255" ] && pass ||
        fail "$kind: the seal is not the 40 mm square at 100,100 (ink '$ink', paper '$paper')"
    rm -f "stamped-$kind.pdf" after.png
done

# A batch goes on past a PDF that crashes the library's page walk: every other job
# runs and the totals are given.
cat >deep.list <<LIST
seal.bmp out-deep.pdf --stamp pdfs/deep.pdf
seal.bmp out-plain.pdf --stamp pdfs/plain.pdf
LIST
run "$R" --batch deep.list -j 2
[ $status -eq 1 ] && grep -q "deep.list:1: The PDF file is damaged" stderr &&
    grep -q "1 of 2 jobs done, 1 failed" stderr && [ -f out-plain.pdf ] && [ ! -e out-deep.pdf ] &&
    pass || fail "batch with a deep page tree (status $status)"
rm -f out-plain.pdf

# --- No output may replace an input, by any name, in a run or a batch line.
cp pdfs/plain.pdf doc.pdf
sum=$(md5sum <doc.pdf)
refused pdf-over-stamped "would replace the input PDF: doc.pdf" "$R" seal.bmp --stamp doc.pdf -o out.pdf --pdf doc.pdf
mkdir links && ln -s ../doc.pdf links/doc.pdf
refused pdf-over-stamped-link "would replace the input PDF: links/doc.pdf" \
    "$R" seal.bmp --stamp doc.pdf -o out.pdf --pdf links/doc.pdf
printf 'seal.bmp out.pdf --stamp doc.pdf --pdf doc.pdf\n' >over.list
run "$R" --batch over.list
[ $status -eq 1 ] && grep -q -F "over.list:1: The output would replace the input PDF: doc.pdf" stderr &&
    pass || fail "batch line writing its input"
[ "$(md5sum <doc.pdf)" = "$sum" ] && pass || fail "doc.pdf was changed"
cp seal.bmp in.bmp
refused bmp-over-input "The output would replace the input: in.bmp" "$R" in.bmp -o in.bmp

# Two lines writing one file through a folder link are refused before any runs.
ln -s . self
printf 'seal.bmp out.png\nseal.bmp self/out.png\n' >self.list
run "$R" --batch self.list
grep -q -F "self.list:2: self/out.png is also written by line 1" stderr && pass || fail "batch: folder link"
rm -f out.png

# --- Devices, FIFOs and endless pipes are refused (or bounded), never waited on.
for ext in json t73 bmp; do
    ln -s /dev/zero "zero.$ext"
    refused "device .$ext" "Not a regular file: zero.$ext" "$R" "zero.$ext" -o out.png
    mkfifo "fifo.$ext"
    refused "fifo .$ext" "Not a regular file: fifo.$ext" "$R" "fifo.$ext" -o out.png
done
refused "device list" "The list /dev/zero is longer than 64 MB" "$R" --batch /dev/zero
run bash -c "yes | '$R' --batch -"
[ $status -eq 1 ] && grep -q -F "The list - is longer than 64 MB" stderr && pass || fail "endless list on stdin ($status)"

# --- Messages: values shortened, NUL bytes and repeated keys reported.
{ printf 'seal.bmp out.png --seed '; head -c 1000000 /dev/zero | tr '\0' 'x'; echo; } >seed.list
run "$R" --batch seed.list
[ $status -eq 1 ] && [ "$(wc -c <stderr)" -lt 300 ] && grep -q "seed.list:1: Bad seed: xxx.*(1000000 characters)" stderr &&
    pass || fail "a 1 MB seed is echoed whole ($(wc -c <stderr) bytes)"
printf 'seal.bmp out.png\0 --rotate 10\n' >nul.list
run "$R" --batch nul.list
grep -q -F "nul.list:1: The line holds a NUL byte" stderr && [ ! -e out.png ] && pass || fail "NUL byte in a list"
printf '{"sealSizeMm": 500, "sealSizeMm": 40}\n' >twice.json
refused "key twice" "key 'sealSizeMm' is given twice in one object" "$R" twice.json -o out.png
# Unknown keys (a typing mistake, or a later version's) are named in a warning, not refused.
printf '{"sealSizeMm": 40, "sizee": 1, "lines": [null, {"size": [20, 20], "undreline": 2}]}\n' >typo.json
run "$R" typo.json -o typo.png
[ $status -eq 0 ] && [ -f typo.png ] &&
    grep -q -F "warning: typo.json: unknown keys ignored: lines[1].undreline, sizee" stderr &&
    pass || fail "unknown keys (status $status)"
rm -f typo.png

# --- Output names as long as the file system allows (255 bytes).
long=$(printf 'ж%.0s' $(seq 1 125)).png
run "$R" seal.bmp -o "$long"
[ $status -eq 0 ] && [ -f "$long" ] && pass || fail "a 254-byte output name ($status)"
rm -f "$long"

# --- Interrupted runs leave no temporary file, whatever the signal.
mkdir killed
for n in $(seq 1 3000); do echo "$src/examples/round-company.json killed/s$n.png --seed $n"; done >many.list
for signal in INT TERM KILL; do
    "$R" --batch many.list -j 2 >/dev/null 2>&1 &
    pid=$!
    sleep 1.5
    kill -s "$signal" "$pid"
    wait "$pid" 2>/dev/null
    if ls -A killed | grep -q '^\.'; then fail "SIG$signal left $(ls -A killed | grep '^\.' | head -3)"; else pass; fi
    rm -f killed/*
done

# --- A full disk fails the run and leaves nothing (needs root for a small tmpfs).
if [ "$(id -u)" = 0 ] && mkdir full && mount -t tmpfs -o size=64k tmpfs full 2>/dev/null; then
    head -c 1000000 /dev/zero >full/filler 2>/dev/null # as much as fits
    for output in "--pdf full/out.pdf" "-o full/out.png" "--stamp pdfs/plain.pdf -o full/out.pdf"; do
        # shellcheck disable=SC2086
        run "$R" "$src/examples/round-company.json" $output
        if [ $status -ne 1 ] || ! grep -q "Cannot create file full/out.*: No space left on device" stderr; then
            fail "full disk, $output: status $status"
        elif ls -A full | grep -q -v '^filler$'; then
            fail "full disk, $output: left $(ls -A full)"
        else pass; fi
    done
    umount full
else
    echo "skipped: the full disk checks need root and tmpfs"
fi

echo "hostile_inputs: $passed passed, $fails failed"
[ $fails -eq 0 ]
