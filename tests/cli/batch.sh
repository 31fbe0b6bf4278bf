#!/usr/bin/env bash
# tamblor-render --batch: jobs from a list (or standard input) on a pool of threads.
# Each job writes the same bytes as the same job run alone, whatever the thread
# count; a bad line is reported with its line number and stops no other job; any
# failure makes the exit status non-zero and leaves no output for that job.
# Usage: batch.sh BIN_DIR SOURCE_DIR
set -u
bin=$(realpath "$1")/tamblor-render
src=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
passed=0
fail() { echo "FAIL $1"; [ -f "$tmp/stderr" ] && sed 's/^/  /' "$tmp/stderr"; fails=$((fails + 1)); }
pass() { passed=$((passed + 1)); }

# Runs a batch; keeps its status in $status and its standard error in $tmp/stderr.
batch() {
    "$bin" --batch "$@" >"$tmp/stdout" 2>"$tmp/stderr"
    status=$?
}
has_error() { grep -q -F -- "$1" "$tmp/stderr"; }

cd "$tmp" || exit 1
mkdir -p "dir with spaces" single j1 j2
echo "a file, not a folder" >afile
cp "$src/examples/round-company.json" "dir with spaces/round company.json"

# The jobs whose bytes are compared: plain builds, each output kind, and effects
# that draw on the generator (seeded), so a shared generator would show.
jobs=(
    "$src/examples/round-company.json|out.png|--seed 7 --auto"
    "$src/examples/hexagon-stars.json|out.png|--seed 11 --smear --scratch"
    "$src/examples/ellipse-notary.json|out.bmp|--rotate 30"
    "$src/examples/kazakh-round.json|out.png|--transparent --ink 0000AA"
    "dir with spaces/round company.json|out.t73|"
    "$src/examples/triangle.json|out.png|--seed 3 --spoil --negative"
)
: >same.list
for n in "${!jobs[@]}"; do
    IFS='|' read -r input output options <<<"${jobs[$n]}"
    # shellcheck disable=SC2086 # the options are separate words
    "$bin" "$input" -o "single/$n-$output" $options 2>/dev/null || fail "single run $n"
    echo "'$input' DIR/$n-$output $options" >>same.list
done

# --- The same bytes with one thread, with two, and as the single runs -------------
sed 's|DIR/|j1/|' same.list >j1.list
sed 's|DIR/|j2/|' same.list >j2.list
batch j1.list -j 1
[ $status -eq 0 ] && pass || fail "batch -j 1: status $status"
batch j2.list -j 2
[ $status -eq 0 ] && pass || fail "batch -j 2: status $status"
for n in "${!jobs[@]}"; do
    IFS='|' read -r _ output _ <<<"${jobs[$n]}"
    if cmp -s "single/$n-$output" "j1/$n-$output" && cmp -s "single/$n-$output" "j2/$n-$output"; then
        pass
    else
        fail "job $n ($output): bytes differ between the single run, -j 1 and -j 2"
    fi
done

# --- A bad line among good ones, blank and comment lines, quoting -----------------
cat >mixed.list <<LIST
# a comment, then a blank line

'$src/examples/round-company.json' good1.png --seed 1
$src/examples/nope.json missing.png
  # an indented comment
"dir with spaces/round company.json" "dir with spaces/good 2.png"
$src/examples/triangle.json bad-option.png --rotate 999
$src/examples/triangle.json afile/unwritable.png
$src/examples/triangle.json 'unclosed.png
$src/examples/triangle.json good1.png
$src/examples/triangle.json good3.png --dump
dir\\ with\\ spaces/round\\ company.json good4.bmp
LIST
batch mixed.list -j 2
[ $status -ne 0 ] && pass || fail "mixed list: status 0 with failed jobs"
for expected in \
    "mixed.list:4: Cannot open file $src/examples/nope.json" \
    "mixed.list:7: Bad value for --rotate (use -360..360): 999" \
    "mixed.list:8: Cannot create file afile/unwritable.png" \
    "mixed.list:9: Quote ' is not closed" \
    "mixed.list:10: good1.png is also written by line 3" \
    "mixed.list:11: --dump is not an option of a batch job" \
    "3 of 9 jobs done, 6 failed"; do
    has_error "$expected" && pass || fail "mixed list: no '$expected'"
done
[ "$(grep -c '^mixed.list:' "$tmp/stderr")" -eq 6 ] && pass || fail "mixed list: not exactly six failures reported"
for f in good1.png "dir with spaces/good 2.png" good4.bmp; do
    [ -s "$f" ] && pass || fail "mixed list: $f not written"
done
leftovers=$(find . -name 'missing.png' -o -name 'bad-option.png' -o -name 'unwritable.png' -o -name '.*.png' \
    -o -name 'unclosed*' -o -name good3.png)
[ -z "$leftovers" ] && pass || fail "mixed list: output of failed jobs left behind: $leftovers"

# --- Standard input -----------------------------------------------------------------
printf '%s\n' "$src/examples/round-company.json stdin.png --seed 7 --auto" | "$bin" --batch - 2>"$tmp/stderr"
status=$?
[ $status -eq 0 ] && cmp -s stdin.png single/0-out.png && pass || fail "stdin list: status $status or bytes differ"
printf '%s\n' "nope.json x.png" | "$bin" --batch - 2>"$tmp/stderr"
has_error "<stdin>:1: Cannot open file nope.json" && pass || fail "stdin list: failure not named <stdin>:1"

# --- The batch's own arguments --------------------------------------------------------
batch missing.list
[ $status -eq 1 ] && has_error "Cannot open file missing.list" && pass || fail "missing list: status $status"
for args in "same.list --seed 3" "same.list -j 0" "same.list -j x" ""; do
    # shellcheck disable=SC2086
    batch $args
    [ $status -eq 2 ] && pass || fail "batch arguments '$args': status $status, not a usage error"
done
: >empty.list
batch empty.list
[ $status -eq 0 ] && has_error "0 of 0 jobs done" && pass || fail "empty list: status $status"

echo "$passed passed, $fails failed"
[ $fails -eq 0 ]
