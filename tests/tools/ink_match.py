#!/usr/bin/python3
"""Compares the ink of two pictures of the same size: every ink pixel of either
should lie within TOL pixels (a square neighbourhood) of ink in the other.
Ink is any pixel darker than mid-grey (antialiased renders) or, for a picture
whose name starts with "work", any pixel that is not pure white.
Usage: ink_match.py A B TOL [ALLOWED]
Prints "stray-in-A stray-in-B ink-pixels"; exits 1 when the stray pixels of
either exceed ALLOWED (a fraction of the ink pixels of both, 0 by default)."""
import os
import sys
from PIL import Image, ImageChops, ImageFilter


def ink(path):
    im = Image.open(path)
    if im.mode in ("RGBA", "LA", "P"):
        im = im.convert("RGBA")
        paper = Image.new("RGBA", im.size, (255, 255, 255, 255))
        paper.alpha_composite(im)
        im = paper
    if os.path.basename(path).startswith("work"):
        white = im.convert("RGB").point(lambda v: 255 if v == 255 else 0).convert("L")
        return white.point(lambda v: 255 if v < 255 else 0)
    return im.convert("L").point(lambda v: 255 if v < 128 else 0)


def count(image):
    # The pixels that are not 0, counted in C by the histogram of the "L" image.
    return image.width * image.height - image.histogram()[0]


def stray(a, b, tol):
    return count(ImageChops.subtract(a, b.filter(ImageFilter.MaxFilter(2 * tol + 1)))) if tol else count(ImageChops.subtract(a, b))


a, b = ink(sys.argv[1]), ink(sys.argv[2])
tol = int(sys.argv[3])
allowed = float(sys.argv[4]) if len(sys.argv) > 4 else 0.0
if a.size != b.size:
    print("sizes differ", a.size, b.size)
    sys.exit(1)
sa, sb, total = stray(a, b, tol), stray(b, a, tol), count(a) + count(b)
print(sa, sb, total)
sys.exit(1 if max(sa, sb) > allowed * total else 0)
