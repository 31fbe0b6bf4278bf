#!/usr/bin/env bash
# "cmake --install" into an empty prefix: the programs land in bin/, the
# pictures, the demonstration and the examples in share/tamblor/, the desktop
# files where desktops look; started from "/", the installed programs find
# their pictures there (a render matches the build tree's pixel for pixel).
# Also --version and --help of both programs, and a PDF stamped by the
# installed renderer (its module installed apart from the build tree), and a
# page read by the window's installed page viewer.
set -euo pipefail
bin=$(cd "$1" && pwd)
src=$2
build=$(dirname "$bin")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"

version=$(sed -n 's/^project(Tamblor VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
share=$prefix/share/tamblor
module=$(find "$prefix" -name tamblor-pdf.so)
[ -n "$module" ] || fail "the PDF stamping module is not installed"
for f in bin/tamblor bin/tamblor-render bin/tamblor-pageview bin/tamblor-pdfstamp share/tamblor/rusgerb.bmp share/tamblor/r1.bmp share/tamblor/r4.bmp \
         share/tamblor/demo share/tamblor/examples/round-company.json \
         share/applications/org.tamblor.Tamblor.desktop share/metainfo/org.tamblor.Tamblor.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.tamblor.Tamblor.svg \
         share/icons/hicolor/16x16/apps/org.tamblor.Tamblor.png share/icons/hicolor/256x256/apps/org.tamblor.Tamblor.png; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ ! -e "$prefix/bin/tamblor-demo" ] || fail "the recording tool is for developers, not installed"

# Rendered from "/" by the installed renderer and in the build tree: the same pixels.
example=round-company.json
(cd / && "$prefix/bin/tamblor-render" --seed 7 "$share/examples/$example" -o "$tmp/installed.bmp") 2> "$tmp/err"
[ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "installed renderer complained"; }
"$bin/tamblor-render" --seed 7 "$src/examples/$example" -o "$tmp/built.bmp"
cmp -s "$tmp/installed.bmp" "$tmp/built.bmp" || fail "installed render differs from the build tree's"

# The window, started from "/", takes share/tamblor as its start directory.
[ "$(cd / && "$prefix/bin/tamblor" --version)" = "tamblor $version" ] || fail "tamblor --version"
[ "$("$prefix/bin/tamblor-render" --version)" = "tamblor-render $version" ] || fail "tamblor-render --version"
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/tamblor" --help) > "$tmp/help"
grep -q "^usage: tamblor" "$tmp/help" || fail "tamblor --help: no usage"
grep -q "^usage: tamblor .*\[FILE\]" "$tmp/help" || fail "tamblor --help does not list the file argument"
grep -qx "Start directory now: $share" "$tmp/help" || { cat "$tmp/help"; fail "start directory from /"; }
# Read whole: grep -q would stop at the first match and, under pipefail, a help longer than one
# pipe write would fail on SIGPIPE.
"$prefix/bin/tamblor-render" --help > "$tmp/render-help"
grep -q -- "--version" "$tmp/render-help" || fail "tamblor-render --help does not name --version"

# The installed renderer stamps with the installed module, started from "/",
# and lays the seal as the build tree's does.
printf '%%!PS\n<< /PageSize [595 842] >> setpagedevice showpage\n' | ps2pdf - "$tmp/doc.pdf"
(cd / && "$prefix/bin/tamblor-render" "$tmp/installed.bmp" --stamp "$tmp/doc.pdf" -o "$tmp/installed.pdf") 2> "$tmp/err" ||
  { cat "$tmp/err"; fail "the installed renderer did not stamp"; }
"$bin/tamblor-render" "$tmp/installed.bmp" --stamp "$tmp/doc.pdf" -o "$tmp/built.pdf"
bash "$src/tests/tools/same_pdf.sh" "$tmp/installed.pdf" "$tmp/built.pdf" || fail "installed stamp differs from the build tree's"

# The window's page viewer, installed beside it, reads a page with the installed
# view module: the same answer as the build tree's, ending with "finished".
(cd / && "$prefix/bin/tamblor-pageview" "$tmp/doc.pdf" 0 30 first "М.П.") > "$tmp/installed.page" 2> "$tmp/err" ||
  { cat "$tmp/err"; fail "the installed page viewer failed"; }
"$bin/tamblor-pageview" "$tmp/doc.pdf" 0 30 first "М.П." > "$tmp/built.page"
cmp -s "$tmp/installed.page" "$tmp/built.page" || fail "the installed page viewer answers otherwise than the build tree's"
[ "$(tail -c 5 "$tmp/installed.page" | od -An -tx1 | tr -d ' \n')" = 0000000000 ] ||
  fail "the installed page viewer did not finish its answer"
[ "$(stat -c %s "$tmp/installed.page")" -gt 100000 ] || fail "the installed page viewer gave no picture"
"$bin/tamblor-pageview" "$tmp/doc.pdf" > "$tmp/usage.page" 2> "$tmp/err" && fail "the page viewer took a bad request"
[ ! -s "$tmp/usage.page" ] || fail "the page viewer wrote to its answer on a bad request"
