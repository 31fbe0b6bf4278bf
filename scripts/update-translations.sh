#!/usr/bin/env bash
# Brings the texts of the sources into every translation file
# (translations/tamblor_*.ts) with Qt's lupdate: new texts come in unfinished,
# texts gone from the sources go out. Then translate the new ones (Qt Linguist,
# or by hand in the file). The build only compiles the files (lrelease).
# Usage: scripts/update-translations.sh            update the files
#        scripts/update-translations.sh --check    only say whether they are up to date
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate="$(qtpaths6 --query QT_HOST_BINS)/lupdate"
# uiText(context, text) marks a text kept to be translated later (core/lang/Translation.h).
options=(-silent -source-language ru -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=uiText -I src)

if [ "${1:-}" != --check ]; then
  "$lupdate" "${options[@]}" src -ts translations/tamblor_*.ts
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in translations/tamblor_*.ts; do
  cp "$ts" "$work/"
  "$lupdate" "${options[@]}" src -ts "$work/$(basename "$ts")"
  if ! diff -u "$ts" "$work/$(basename "$ts")"; then
    echo "$ts is not up to date with the sources: run scripts/update-translations.sh and translate the new texts" >&2
    status=1
  fi
done
exit $status
