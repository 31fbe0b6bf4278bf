#!/usr/bin/env bash
# Builds the .deb from the build folder (CPack), unpacks it with dpkg -x into an
# empty root and renders an example with the tamblor-render found there,
# started from "/": the package carries the programs, their pictures and the
# examples, and the programs find them. Also shows the package's dependencies.
# Usage: scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls -t "$build"/tamblor_*.deb | head -1)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for f in usr/bin/tamblor usr/bin/tamblor-render usr/share/tamblor/rusgerb.bmp usr/share/tamblor/demo \
         usr/share/applications/org.tamblor.Tamblor.desktop usr/share/metainfo/org.tamblor.Tamblor.metainfo.xml; do
  [ -e "$root/$f" ] || { echo "not in the package: $f"; exit 1; }
done
(cd / && "$root/usr/bin/tamblor-render" "$root/usr/share/tamblor/examples/round-company.json" -o "$root/seal.png") \
  2> "$root/err"
if [ -s "$root/err" ]; then cat "$root/err"; echo "the packaged renderer complained"; exit 1; fi
[ -s "$root/seal.png" ] || { echo "no seal rendered from the package"; exit 1; }
echo "rendered from the package: $(identify -format '%wx%h' "$root/seal.png")"
