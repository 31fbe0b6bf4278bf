#!/usr/bin/env bash
# PDF stamping lives in a module that the stamping program, started by the
# renderer from beside its own file, loads at the first stamp: no program links
# qpdf (nor what qpdf pulls in); the stamping program finds the module only at
# absolute places derived from its own file (beside it, or ../lib/tamblor), also
# when the renderer is started through a link, never through LD_LIBRARY_PATH; a
# missing stamping program, or a missing, broken, entry-less or stale module, is
# refused with one line and exit status 1, leaving no output file.
set -euo pipefail
bin=$(cd "$1" && pwd)
src=$2
build=$(dirname "$bin")
modules=$build/tests/modules
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")   # the installed place: ../$libdir/tamblor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
module=tamblor-pdf.so
[ -f "$bin/$module" ] || fail "no $module beside the programs"

# What the programs and the module ask the dynamic loader for.
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
pdf_libraries='^lib(qpdf|gnutls|nettle|hogweed|gmp|idn2|tasn1|p11-kit)\.'
for program in tamblor-render tamblor tamblor-pdfstamp; do
  needed "$bin/$program" | grep -Eq . || fail "$program: readelf found no NEEDED entries"
  if needed "$bin/$program" | grep -E "$pdf_libraries"; then fail "$program links the PDF libraries"; fi
  if ldd "$bin/$program" | grep -E "libqpdf"; then fail "$program loads qpdf at start"; fi
done
needed "$bin/$module" | grep -q '^libqpdf\.' || fail "the module does not link qpdf"
echo "ok: no program links qpdf; the module does"

# A one-page document and a seal to stamp on it.
printf '%%!PS\n<< /PageSize [595 842] >> setpagedevice showpage\n' | ps2pdf - "$work/doc.pdf"
input_sum=$(md5sum <"$work/doc.pdf")
"$bin/tamblor-render" --seed 1 "$src/examples/round-company.json" -o "$work/seal.bmp"
"$bin/tamblor-render" "$work/seal.bmp" --stamp "$work/doc.pdf" -o "$work/reference.pdf"

# The renderer and the stamping program copied alone into lone/bin, an empty
# installed place beside.
lone_renderer() {
  rm -rf "$work/lone" && mkdir -p "$work/lone/bin" "$work/lone/$libdir/tamblor"
  cp "$bin/tamblor-render" "$bin/tamblor-pdfstamp" "$work/lone/bin/"
}

# refused NAME "REASON" [env...]: the stamp fails with exit status 1 and one line
# naming the module's place (or the program's) and REASON; no output, the input
# as it was.
refused() {
  local name=$1 reason=$2 place=${PLACE:-"Cannot load PDF stamping ($work/lone/"} err status=0
  shift 2
  err=$(cd / && env "$@" "$work/lone/bin/tamblor-render" "$work/seal.bmp" --stamp "$work/doc.pdf" \
    -o "$work/out.pdf" 2>&1 >/dev/null) || status=$?
  [ "$status" = 1 ] || fail "$name: exit status $status ($err)"
  [ "$(wc -l <<<"$err")" = 1 ] || fail "$name: more than one line: $err"
  grep -qF "$place" <<<"$err" || fail "$name: message '$err'"
  grep -qF "$reason" <<<"$err" || fail "$name: no '$reason' in '$err'"
  [ ! -e "$work/out.pdf" ] || fail "$name left an output file"
  if ls -A "$work" | grep -q '^out\.'; then fail "$name left a temporary file"; fi
  [ "$(md5sum <"$work/doc.pdf")" = "$input_sum" ] || fail "$name changed the input"
  echo "ok: $name refused: $err"
}

lone_renderer && rm "$work/lone/bin/tamblor-pdfstamp"
PLACE="Cannot start $work/lone/bin/tamblor-pdfstamp" refused "no stamping program" "No such file or directory"
lone_renderer
refused missing "no such file"
mkdir -p "$work/search" && cp "$bin/$module" "$work/search/"
refused "missing, though in LD_LIBRARY_PATH" "no such file" LD_LIBRARY_PATH="$work/search"
echo "not a library" >"$work/lone/bin/$module"
refused "not a library" "$work/lone/bin/$module)"
lone_renderer && cp "$modules/pdf_module_no_entry.so" "$work/lone/bin/$module"
refused "without entry point" "no entry point tamblor_pdf_module"
lone_renderer && cp "$modules/pdf_module_stale.so" "$work/lone/bin/$module"
refused "stale, beside" "this program needs version"
lone_renderer && cp "$modules/pdf_module_stale.so" "$work/lone/$libdir/tamblor/$module"
refused "stale, installed place" "this program needs version"

# stamps NAME PROGRAM: PROGRAM started from "/" stamps as the build tree does.
stamps() {
  rm -f "$work/out.pdf"
  (cd / && "$2" "$work/seal.bmp" --stamp "$work/doc.pdf" -o "$work/out.pdf") || fail "$1: stamp failed"
  bash "$src/tests/tools/same_pdf.sh" "$work/out.pdf" "$work/reference.pdf" || fail "$1: the stamped document differs from the build tree's"
  echo "ok: $1 stamps"
}
mkdir -p "$work/links" && ln -s "$bin/tamblor-render" "$work/links/tamblor-render"
stamps "started through a link" "$work/links/tamblor-render"
lone_renderer && cp "$bin/$module" "$work/lone/bin/"
stamps "module beside a copied renderer" "$work/lone/bin/tamblor-render"
echo "pdf_module: all ok"
