#!/usr/bin/env python3
"""Draws Tamblor's library of centre pictures into data/pictures/ as 24-bit BMP files.

Each picture is a black silhouette on white, 200 x 200 pixels, drawn from circles,
polygons and strokes, so the centre picture's threshold turns it into clean ink.
index.json lists the pictures with their Russian and English search tags.
Only the standard library is used; the output is the same on every run.
Usage: tools/make_library_pictures.py [OUTPUT_DIR]   (default: data/pictures/)
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import bmp24, inside_polygon, star  # noqa: E402

SIZE = 200


# --- shapes: each takes a point and says whether it is inside ------------------

def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry, turn=0.0):
    c, s = math.cos(turn), math.sin(turn)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1
    return inside


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner < (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def rect(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        nx = min(max(x, x0 + radius), x1 - radius)
        ny = min(max(y, y0 + radius), y1 - radius)
        return (x - nx) ** 2 + (y - ny) ** 2 <= radius * radius
    return inside


def polygon(points):
    return lambda x, y: inside_polygon(x, y, points)


def stroke(x0, y0, x1, y1, width):
    """A straight stroke with round ends."""
    half = width / 2

    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= half * half
    return inside


def arc(cx, cy, r, width, start, end):
    """A stroke along a circle from angle start to end (degrees, 0 to the right, clockwise on screen)."""
    def inside(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > width / 2:
            return False
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return (a - start) % 360 <= (end - start) % 360
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def cut(shape, *holes):
    return lambda x, y: shape(x, y) and not any(h(x, y) for h in holes)


# --- the pictures -----------------------------------------------------------------

def medical_cross():
    cross = union(rect(78, 30, 122, 170, 6), rect(30, 78, 170, 122, 6))
    return union(ring(100, 100, 96, 88), cross)


def scales():
    pan = lambda cx: union(  # noqa: E731
        cut(ellipse(cx, 128, 30, 14), rect(cx - 40, 100, cx + 40, 128)),
        stroke(cx, 62, cx - 28, 126, 3), stroke(cx, 62, cx + 28, 126, 3))
    return union(
        stroke(100, 30, 100, 168, 8),            # the pillar
        stroke(40, 60, 160, 60, 7),              # the beam
        disc(100, 28, 9),                        # its knob
        disc(40, 60, 6), disc(160, 60, 6),
        pan(40), pan(160),
        polygon([(70, 182), (130, 182), (112, 164), (88, 164)]),  # the foot
    )


def car():
    body = rect(16, 98, 184, 140, 14)
    cabin = polygon([(52, 100), (70, 62), (134, 62), (156, 100)])
    windows = union(polygon([(64, 96), (77, 70), (100, 70), (100, 96)]),
                    polygon([(108, 96), (108, 70), (129, 70), (144, 96)]))
    wheels = union(disc(56, 142, 24), disc(146, 142, 24))
    hubs = union(ring(56, 142, 17, 8), ring(146, 142, 17, 8))
    lamp = rect(170, 106, 180, 114, 2)
    return cut(union(cut(union(body, cabin), windows, lamp), wheels), hubs)


def house():
    roof = polygon([(18, 96), (100, 24), (182, 96), (168, 104), (100, 44), (32, 104)])
    walls = rect(44, 90, 156, 176)
    chimney = rect(130, 36, 148, 76)
    door = rect(66, 118, 94, 176, 3)
    window = cut(rect(110, 114, 142, 146), rect(114, 118, 124, 128), rect(128, 118, 138, 128),
                 rect(114, 132, 124, 142), rect(128, 132, 138, 142))
    return union(roof, chimney, cut(walls, door, rect(106, 110, 146, 150)), window,
                 rect(30, 176, 170, 184))


def tooth():
    crown = union(ellipse(74, 62, 40, 38), ellipse(126, 62, 40, 38), rect(40, 62, 160, 112, 12))
    roots = union(polygon([(44, 104), (96, 104), (84, 178), (64, 180)]),
                  polygon([(104, 104), (156, 104), (136, 180), (116, 178)]))
    notch = ellipse(100, 26, 14, 12)
    return cut(union(crown, roots), notch, polygon([(92, 110), (108, 110), (100, 150)]))


def paw():
    pad = union(ellipse(100, 136, 42, 36), ellipse(78, 156, 22, 18), ellipse(122, 156, 22, 18))
    toes = union(ellipse(44, 94, 16, 22, -0.5), ellipse(78, 60, 17, 24, -0.15),
                 ellipse(122, 60, 17, 24, 0.15), ellipse(156, 94, 16, 22, 0.5))
    return union(pad, toes)


def book():
    left = polygon([(16, 48), (96, 60), (96, 170), (16, 156)])
    right = polygon([(104, 60), (184, 48), (184, 156), (104, 170)])
    pages = union(left, right)
    lines = []
    for k in range(6):
        y = 78 + k * 13
        lines.append(stroke(30, y - 8, 84, y, 3))
        lines.append(stroke(116, y, 170, y - 8, 3))
    inner = union(polygon([(24, 56), (90, 66), (90, 162), (24, 150)]),
                  polygon([(110, 66), (176, 56), (176, 150), (110, 162)]))
    return union(cut(pages, inner), union(*lines), stroke(100, 60, 100, 176, 6))


def gear():
    def inside(x, y):
        r = math.hypot(x - 100, y - 100)
        a = math.atan2(y - 100, x - 100)
        teeth = 12
        phase = (a * teeth / (2 * math.pi)) % 1.0
        outer = 88 if 0.25 <= phase <= 0.75 else 70
        return 30 < r <= outer
    return inside


def leaf():
    blade = ellipse(100, 92, 46, 78, 0.55)
    vein = stroke(58, 152, 140, 30, 5)
    side = [stroke(100 - 12 * k, 92 + 18 * k, 100 - 12 * k - 26, 92 + 18 * k - 24, 3) for k in range(-2, 3)] + \
           [stroke(100 - 12 * k, 92 + 18 * k, 100 - 12 * k + 22, 92 + 18 * k + 14, 3) for k in range(-2, 3)]
    stem = stroke(62, 148, 36, 186, 7)
    return union(cut(blade, vein, *side), stem)


def key():
    bow = ring(56, 100, 40, 20)
    shaft = rect(90, 92, 184, 108, 3)
    bits = union(rect(150, 108, 162, 136), rect(170, 108, 184, 128))
    return union(bow, shaft, bits)


def anchor():
    return union(
        ring(100, 34, 18, 9),
        stroke(100, 50, 100, 172, 12),
        stroke(62, 72, 138, 72, 10),
        arc(100, 110, 66, 11, 20, 160),
        polygon([(18, 124), (48, 104), (44, 136)]),
        polygon([(182, 124), (152, 104), (156, 136)]),
    )


def wheat():
    shapes = [stroke(100, 188, 100, 40, 5)]
    for k in range(6):
        y = 150 - k * 20
        shapes.append(ellipse(82, y, 10, 20, 0.6))
        shapes.append(ellipse(118, y, 10, 20, -0.6))
    shapes.append(ellipse(100, 34, 9, 20))
    shapes.append(stroke(100, 150, 62, 120, 3))
    return union(*shapes)


def heart():
    def inside(x, y):
        u, v = (x - 100) / 68, (96 - y) / 68
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return inside


def tree():
    return union(
        polygon([(100, 14), (150, 70), (128, 70), (166, 116), (140, 116), (180, 160), (20, 160), (60, 116),
                 (34, 116), (72, 70), (50, 70)]),
        rect(88, 158, 112, 188),
    )


def emblem_star():
    return polygon(star(100, 104, 92, 36))


PICTURES = [
    ("medical-cross", medical_cross, ["медицина", "крест", "врач", "больница", "аптека"],
     ["medicine", "cross", "doctor", "hospital", "pharmacy"]),
    ("scales", scales, ["весы", "правосудие", "юрист", "адвокат", "нотариус"],
     ["scales", "justice", "lawyer", "notary", "law"]),
    ("car", car, ["автомобиль", "машина", "транспорт", "такси", "автосервис"],
     ["car", "vehicle", "transport", "taxi", "garage"]),
    ("house", house, ["дом", "жильё", "недвижимость", "строительство", "тсж"],
     ["house", "home", "real estate", "building", "housing"]),
    ("tooth", tooth, ["зуб", "стоматология", "стоматолог", "врач"], ["tooth", "dentistry", "dentist", "doctor"]),
    ("paw", paw, ["лапа", "животные", "ветеринар", "зоомагазин"], ["paw", "animals", "vet", "pet shop"]),
    ("book", book, ["книга", "школа", "образование", "библиотека"], ["book", "school", "education", "library"]),
    ("gear", gear, ["шестерня", "механика", "завод", "производство", "ремонт"],
     ["gear", "mechanics", "factory", "industry", "repair"]),
    ("leaf", leaf, ["лист", "природа", "экология", "сад"], ["leaf", "nature", "ecology", "garden"]),
    ("key", key, ["ключ", "замок", "охрана", "аренда"], ["key", "lock", "security", "rent"]),
    ("anchor", anchor, ["якорь", "море", "флот", "порт"], ["anchor", "sea", "fleet", "port"]),
    ("wheat", wheat, ["колос", "пшеница", "хлеб", "сельское хозяйство"],
     ["wheat", "ear", "bread", "farming", "agriculture"]),
    ("heart", heart, ["сердце", "кардиология", "забота", "благотворительность"],
     ["heart", "cardiology", "care", "charity"]),
    ("tree", tree, ["дерево", "ель", "лес", "природа"], ["tree", "fir", "forest", "nature"]),
    ("star", emblem_star, ["звезда", "герб"], ["star", "emblem"]),
]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "pictures")
    os.makedirs(out, exist_ok=True)
    index = []
    for name, make, tags_ru, tags_en in PICTURES:
        shape = make()
        with open(os.path.join(out, name + ".bmp"), "wb") as f:
            f.write(bmp24(SIZE, SIZE, lambda x, y: shape(x + 0.5, y + 0.5)))
        index.append({"file": name + ".bmp", "tags": {"ru": tags_ru, "en": tags_en}})
    with open(os.path.join(out, "index.json"), "w", encoding="utf-8") as f:
        json.dump({"pictures": index}, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
