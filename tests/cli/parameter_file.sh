#!/usr/bin/env bash
# A document goes JSON -> .t73 -> JSON unchanged; re-saving an opened .t73
# gives the same bytes; a cut .t73 is refused with the end-of-file message.
# Usage: parameter_file.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1
render=$bin/tamblor-render
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat > in.json <<'JSON'
{
  "lines": [
    {"text": ["ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "г. Москва * ОГРН 1027700132195"],
     "font": ["Times New Roman", "Arial"], "size": [28, 24], "bold": [true, false],
     "italic": [false, true], "star": 4, "angle": -30, "underline": 0.5,
     "topIndent": 0.25, "bottomIndent": 0.3, "inverse": true},
    null,
    {"text": ["третья строка", ""], "angle": 15}
  ],
  "centreLines": [{"text": "Для документов", "size": 22, "bold": true, "indent": 1.5}],
  "shapeType": 2,
  "vertexX": [-300, -100, 0, 150, 300],
  "vertexY": [-200, -250, 100, 50, 250],
  "vertexFlags": [0, 1, 0, 0, 0],
  "centrePicName": "/tmp/герб.bmp",
  "controls": {"CheckBox20": false, "CheckBox28": false, "SpinEdit7": 42, "SpinEdit16": -90,
               "TrackBar1": -120, "TrackBar2": 100, "TrackBar4": 30, "UpDown22": -15,
               "Edit32": "-1,5", "Edit34": "0,4", "UpDown24": 4, "SpinEdit10": 16}
}
JSON

"$render" in.json --dump > a.json
"$render" in.json -o x.t73
"$render" x.t73 --dump > b.json

# Opening marks the shape as computed; everything else must come back as it went in.
python3 - a.json b.json <<'PY'
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:3])
for d in (a, b):
    d.pop("shapeComputed")
if a != b:
    for key in sorted(set(a) | set(b)):
        if a.get(key) != b.get(key):
            print("differs:", key, str(a.get(key))[:200], "|", str(b.get(key))[:200])
    sys.exit(1)
assert b["lines"][0]["angle"] == -30 and b["controls"]["SpinEdit16"] == -90
assert b["sealSizeMm"] == 42 and b["inkColour"] == 100 + 30 * 65536
PY

# Opening clears the model view, which draws its red centre cross: from the
# second generation on, saving an opened file writes the same bytes again.
"$render" x.t73 -o z.t73
"$render" z.t73 -o w.t73
cmp z.t73 w.t73
"$render" b.json -o y.t73
"$render" y.t73 --dump | cmp - b.json

# Upper-case extension, and a cut file refused without output.
cp x.t73 COPY.T73
"$render" COPY.T73 --dump | cmp - b.json
head -c 3000 x.t73 > cut.t73
if "$render" cut.t73 --dump > out.json 2> err.txt; then
  echo "cut file was accepted" >&2
  exit 1
fi
grep -q "Read beyond end of file" err.txt
echo "parameter file round trip: ok"
