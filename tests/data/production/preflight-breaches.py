#!/usr/bin/python3
"""Writes designs with one known breach each of the stamp maker's limits, as
NAME.json in the folder given: thin-underline (an underline of 0.05 mm),
small-centre-line (a centre line whose capitals are about 1 mm high),
narrow-inverse (an inverse row of small plain letters, their white strokes under 0.1 mm), and
clean (a plain round seal that breaks no limit; the edge is tested with it and
a small margin)."""
import json, os, sys

out = sys.argv[1]
plain = {"controls": {"CheckBox28": False, "Edit34": "0"}}


def write(name, design):
    with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(design, f, ensure_ascii=False)


row = {"text": ["ОБЩЕСТВО С ОГРАНИЧЕННОЙ", "* МОСКВА *"], "size": [30, 30], "bold": [True, True],
       "topIndent": 1.0, "bottomIndent": 0.5}
write("clean", dict(plain, lines=[dict(row, underline=0.4)]))
write("thin-underline", dict(plain, lines=[dict(row, underline=0.05)]))
write("small-centre-line", dict(plain, lines=[dict(row, underline=0.4)],
                                centreLines=[{"text": "ИНН 1234", "size": 8, "bold": True}]))
write("narrow-inverse", dict(plain, lines=[dict(row, size=[9, 9], bold=[False, False], underline=0.4, inverse=True)]))
