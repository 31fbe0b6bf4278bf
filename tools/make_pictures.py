#!/usr/bin/env python3
"""Draws Tamblor's default pictures into data/ as 24-bit BMP files.

rusgerb.bmp  the centre emblem: a crowned shield bearing a five-pointed star
r1.bmp       frame tile: waves between two rules
r2.bmp       frame tile: chain links
r3.bmp       frame tile: zigzag with dots
r4.bmp       frame tile: braid of two strands

Dark pixels (black) form the pattern on white. Only the standard library is used.
Usage: tools/make_pictures.py [OUTPUT_DIR]   (default: data/ beside this script)
"""
import math
import os
import struct
import sys

BLACK = b"\x00\x00\x00"
WHITE = b"\xff\xff\xff"


def bmp24(width, height, dark):
    """BMP bytes of a width x height picture; dark(x, y) says which pixels are ink."""
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        row = b"".join(BLACK if dark(x, y) else WHITE for x in range(width))
        rows.append(row + b"\x00" * (stride - width * 3))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    return header + info + pixels


def inside_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def star(cx, cy, outer, inner, turn=-math.pi / 2):
    return [(cx + (outer if k % 2 == 0 else inner) * math.cos(turn + k * math.pi / 5),
             cy + (outer if k % 2 == 0 else inner) * math.sin(turn + k * math.pi / 5)) for k in range(10)]


# --- centre emblem -------------------------------------------------------------

def in_shield(x, y, shrink=0.0):
    top, straight, half, cx = 40 + shrink, 115.0, 74 - shrink, 100.0
    if y < top:
        return False
    if y <= straight:
        return abs(x - cx) <= half
    depth = 188 - shrink * 1.4 - straight
    t = (y - straight) / depth
    return t <= 1 and abs(x - cx) <= half * math.sqrt(1 - t * t)


EMBLEM_STAR = star(100, 108, 50, 20)
CROWN = [(60, 33), (60, 16), (73, 24), (86, 8), (100, 20), (114, 8), (127, 24), (140, 16), (140, 33)]


def emblem(x, y):
    px, py = x + 0.5, y + 0.5
    if in_shield(px, py) and not in_shield(px, py, 7):
        return True  # the shield's rim
    if in_shield(px, py, 13) and not in_shield(px, py, 16):
        return True  # a thin inner rule
    if inside_polygon(px, py, EMBLEM_STAR):
        return True
    if inside_polygon(px, py, CROWN):
        # the crown, with three round jewels left white
        return all(math.hypot(px - jx, py - 27) > 3.2 for jx in (78, 100, 122))
    return False


# --- frame tiles (60 x 39) -----------------------------------------------------

W, H = 60, 39


def waves(x, y):
    x, y = x + 0.5, y + 0.5
    crest = H / 2 + 9 * math.sin(2 * math.pi * x / W)
    return abs(y - crest) <= 3.5 or y <= 3 or y >= H - 3


def chain(x, y):
    # an oval link seen flat, then a link seen edge-on that runs into the next tile
    x, y = x + 0.5, y + 0.5
    ring = ((x - 20) / 17) ** 2 + ((y - H / 2) / 12) ** 2
    inner = ((x - 20) / 12) ** 2 + ((y - H / 2) / 7) ** 2
    flat = ring <= 1 and inner > 1
    edge = abs(y - H / 2) <= 2.5 and (x >= 35 or x <= 4)
    return flat or edge


def zigzag(x, y):
    x, y = x + 0.5, y + 0.5
    period = W / 2
    phase = (x % period) / period
    line = 5 + (H - 10) * (1 - abs(2 * phase - 1))
    dots = any(math.hypot(x - dx, y - dy) <= 3 for dx, dy in ((15, 8), (45, 8), (0, 31), (30, 31), (60, 31)))
    return abs(y - line) <= 3 or dots


def braid(x, y):
    # two strands crossing twice per tile; at each crossing one passes under the
    # other, alternately, and is cut back around it
    x, y = x + 0.5, y + 0.5
    s = 11 * math.sin(2 * math.pi * x / W)
    centres = (H / 2 + s, H / 2 - s)
    on = [abs(y - c) <= 3.2 for c in centres]
    crossing = round(x / (W / 2))
    if abs(x - crossing * W / 2) < 7:
        under = crossing % 2
        over = 1 - under
        if abs(y - centres[over]) <= 5.2:
            on[under] = False
    return on[0] or on[1] or y <= 2 or y >= H - 2


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    os.makedirs(out, exist_ok=True)
    pictures = {
        "rusgerb.bmp": (200, 200, emblem),
        "r1.bmp": (W, H, waves),
        "r2.bmp": (W, H, chain),
        "r3.bmp": (W, H, zigzag),
        "r4.bmp": (W, H, braid),
    }
    for name, (width, height, dark) in pictures.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(bmp24(width, height, dark))


if __name__ == "__main__":
    main()
