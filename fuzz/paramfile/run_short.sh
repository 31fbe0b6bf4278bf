#!/usr/bin/env bash
# Short fuzzing run of the parameter file reader, seeded with files the renderer
# writes. Usage: run_short.sh FUZZER BIN_DIR [SECONDS]
set -euo pipefail
fuzzer=$1
bin=$2
seconds=${3:-30}
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
if [ -x "$bin/tamblor-render" ]; then
  echo '{}' > "$corpus/empty.json"
  echo '{"lines":[{"text":["«ООО» Ромашка","г. Москва"],"angle":-30}],"shapeType":2,
         "vertexX":[-300,0,300],"vertexY":[-200,250,-200],"controls":{"TrackBar2":40}}' > "$corpus/some.json"
  for j in empty some; do
    QT_QPA_PLATFORM=offscreen "$bin/tamblor-render" "$corpus/$j.json" -o "$corpus/$j.t73" 2>/dev/null
    rm "$corpus/$j.json"
  done
fi
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$corpus"
