#!/usr/bin/env bash
# Builds the .deb from the build folder (CPack), unpacks it with dpkg -x into an
# empty root and renders an example with the tamblor-render found there,
# started from "/": the package carries the programs, their pictures and the
# examples, and the programs find them; it stamps a PDF with the packaged PDF
# module, and the window's page viewer reads a page with the packaged view module.
# Also shows the package's dependencies, which name qpdf's library (only
# the module links it).
# Usage: scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls -t "$build"/tamblor_*.deb | head -1)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb --field "$deb" Depends | grep -q 'libqpdf' || { echo "the package does not depend on qpdf's library"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'qt6-translations-l10n' || { echo "the package does not depend on Qt's translations (its dialogs)"; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for f in usr/bin/tamblor usr/bin/tamblor-render usr/bin/tamblor-pageview usr/bin/tamblor-pdfstamp usr/share/tamblor/rusgerb.bmp usr/share/tamblor/demo \
         usr/share/applications/org.tamblor.Tamblor.desktop usr/share/metainfo/org.tamblor.Tamblor.metainfo.xml; do
  [ -e "$root/$f" ] || { echo "not in the package: $f"; exit 1; }
done
(cd / && "$root/usr/bin/tamblor-render" "$root/usr/share/tamblor/examples/round-company.json" -o "$root/seal.png") \
  2> "$root/err"
if [ -s "$root/err" ]; then cat "$root/err"; echo "the packaged renderer complained"; exit 1; fi
[ -s "$root/seal.png" ] || { echo "no seal rendered from the package"; exit 1; }
echo "rendered from the package: $(identify -format '%wx%h' "$root/seal.png")"

printf '%%!PS\n<< /PageSize [595 842] >> setpagedevice showpage\n' | ps2pdf - "$root/doc.pdf"
(cd / && "$root/usr/bin/tamblor-render" "$root/usr/share/tamblor/examples/round-company.json" --stamp "$root/doc.pdf" -o "$root/stamped.pdf") 2> "$root/err" ||
  { cat "$root/err"; echo "the packaged renderer did not stamp"; exit 1; }
qpdf --check "$root/stamped.pdf" >/dev/null || { echo "the packaged stamp is not a sound PDF"; exit 1; }
echo "stamped from the package: $(find "$root" -name tamblor-pdf.so | sed "s|^$root||")"

# The page viewer answers with the page's picture and ends with the "finished" message (five zero bytes).
(cd / && "$root/usr/bin/tamblor-pageview" "$root/doc.pdf" 0 20 first) > "$root/page.answer" 2> "$root/err" ||
  { cat "$root/err"; echo "the packaged page viewer failed"; exit 1; }
[ "$(tail -c 5 "$root/page.answer" | od -An -tx1 | tr -d ' \n')" = 0000000000 ] ||
  { cat "$root/err"; echo "the packaged page viewer did not finish its answer"; exit 1; }
echo "page read from the package: $(stat -c %s "$root/page.answer") bytes"
