#!/usr/bin/python3
"""Writes designs for the preflight, as NAME.json in the folder given; each is a
round seal without a frame or outline ring: an outer ring at the contour (row 1) and a row of
text (row 2).
  clean              within the limits the test sets
  thin-underline     row 2 underlined 0.05 mm thick
  small-centre-line  a centre line whose capitals are about 0.4 mm high
  narrow-inverse     row 2 inverse in small plain letters: white strokes about 0.05 mm"""
import json, os, sys

out = sys.argv[1]
plain = {"controls": {"CheckBox28": False, "Edit9": "0", "Edit34": "0"}}
ring = {"text": ["", ""], "topIndent": 0, "underline": 0.4}
row = {"text": ["ТЕСТОВОЕ ОБЩЕСТВО", "* ОСТ *"], "size": [40, 40], "bold": [True, True],
       "topIndent": 1.0, "bottomIndent": 0.5, "underline": 0.4}


def write(name, lines, centre=()):
    design = dict(plain, lines=lines, centreLines=list(centre))
    with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(design, f, ensure_ascii=False)


write("clean", [ring, row])
write("thin-underline", [ring, dict(row, underline=0.05)])
write("small-centre-line", [ring, row], [{"text": "ИНН 1234", "size": 8, "bold": True}])
write("narrow-inverse", [ring, dict(row, size=[7, 7], bold=[False, False], inverse=True)])
