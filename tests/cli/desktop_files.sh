#!/usr/bin/env bash
# The desktop entry and the AppStream description pass their validators; the
# entry starts the window with a file; the icon's PNG sizes are what their
# folders say.
set -euo pipefail
bin=$(cd "$1" && pwd)
src=$2
fail() { echo "$*"; exit 1; }
entry=$src/packaging/org.tamblor.Tamblor.desktop
desktop-file-validate "$entry"
grep -qx "Exec=tamblor %f" "$entry" || fail "Exec does not start tamblor with a file"
appstreamcli validate --no-net "$(dirname "$bin")/packaging/org.tamblor.Tamblor.metainfo.xml"
for png in "$src"/packaging/icons/*x*/tamblor.png; do
  size=$(basename "$(dirname "$png")")
  [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
done
