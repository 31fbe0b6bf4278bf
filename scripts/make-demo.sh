#!/usr/bin/env bash
# Writes data/demo from data/demo-script.txt against the real window under a
# virtual X display, then replays it there and keeps screenshots to look at.
# Usage: scripts/make-demo.sh [BUILD_DIR] [SHOTS_DIR]
# Uses the program's option "--write-demo SCRIPT OUT".
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build}/bin
shots=${2:-/tmp/tamblor-demo-shots}
screen="-screen 0 1024x768x24"

# Written from the folder of the executables, where the start-up pictures are.
root=$PWD
(cd "$bin" && QT_QPA_PLATFORM=xcb xvfb-run -a -s "$screen" \
  ./tamblor --write-demo "$root/data/demo-script.txt" "$root/data/demo")
"$bin/tamblor-demo" dump data/demo | wc -l | xargs echo "records:"
cp data/demo "$bin/demo"

mkdir -p "$shots"
rm -f "$shots"/*.png
QT_QPA_PLATFORM=xcb xvfb-run -a -s "$screen" bash -c '
  cd "$1" && ./tamblor demo & pid=$!
  for i in $(seq -w 1 40); do sleep 1; import -window root "$2/shot-$i.png" 2>/dev/null || true; done
  kill $pid 2>/dev/null || true
' _ "$bin" "$shots"
echo "screenshots in $shots"
