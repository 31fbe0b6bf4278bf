#!/usr/bin/env python3
"""Measures rendered PDF pages (PNG files from pdftoppm) for the stamping tests.

  changed DPI BEFORE AFTER   -> "left top right bottom" in mm of the pixels that differ
  same BEFORE AFTER          -> exit 1 unless the two pictures are identical
  dark-kept BEFORE AFTER     -> exit 1 unless every dark pixel of BEFORE is dark in AFTER
  pixel DPI AFTER X Y        -> "r g b" of the pixel at X, Y mm
"""
import sys
from PIL import Image, ImageChops

MM_PER_INCH = 25.4


def changed(dpi, before, after):
    a, b = Image.open(before).convert("RGB"), Image.open(after).convert("RGB")
    box = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > 24 else 0).getbbox()
    if box is None:
        print("none")
        return 0
    left, top, right, bottom = (v * MM_PER_INCH / dpi for v in box)
    print(f"{left:.2f} {top:.2f} {right:.2f} {bottom:.2f}")
    return 0


def same(before, after):
    a, b = Image.open(before), Image.open(after)
    return 0 if a.size == b.size and a.tobytes() == b.tobytes() else 1


def dark_kept(before, after):
    a, b = Image.open(before).convert("L"), Image.open(after).convert("RGB")
    dark = lost = 0
    for p, q in zip(a.getdata(), b.getdata()):
        if p < 80:
            dark += 1
            if max(q) >= 80:
                lost += 1
    print(f"{dark} dark pixels, {lost} lightened")
    return 0 if dark and not lost else 1


def pixel(dpi, after, x, y):
    im = Image.open(after).convert("RGB")
    print(*im.getpixel((round(float(x) * dpi / MM_PER_INCH), round(float(y) * dpi / MM_PER_INCH))))
    return 0


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "changed":
        sys.exit(changed(float(args[0]), args[1], args[2]))
    if command == "same":
        sys.exit(same(*args))
    if command == "dark-kept":
        sys.exit(dark_kept(*args))
    if command == "pixel":
        sys.exit(pixel(float(args[0]), *args[1:]))
    sys.exit(f"unknown command {command}")
