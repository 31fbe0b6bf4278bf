#!/usr/bin/python3
"""Decodes image files with an independent reader, for the tests.

Usage: reference_decode.py pillow|magick FILE...

For each file writes "<width> <height>\\n" followed by width * height * 3 bytes
of RGB, rows from the top. A file the reader cannot read gives "0 0\\n".
"pillow" uses Pillow (Debian python3-pil); "magick" runs ImageMagick's
/usr/bin/convert (Debian imagemagick) to a PPM.
"""
import subprocess
import sys


def pillow_rgb(path):
    from PIL import Image

    with Image.open(path) as image:
        rgb = image.convert("RGB")
        return rgb.size, rgb.tobytes()


def magick_rgb(path):
    ppm = subprocess.run(
        ["/usr/bin/convert", path, "-depth", "8", "ppm:-"],
        check=True, capture_output=True,
    ).stdout
    fields = []
    pos = 0
    while len(fields) < 4:  # magic, width, height, maximum
        while ppm[pos:pos + 1].isspace():
            pos += 1
        if ppm[pos:pos + 1] == b"#":
            pos = ppm.index(b"\n", pos)
            continue
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("unexpected PPM")
    width, height = int(fields[1]), int(fields[2])
    pos += 1
    return (width, height), ppm[pos:pos + width * height * 3]


def main() -> int:
    decode = {"pillow": pillow_rgb, "magick": magick_rgb}[sys.argv[1]]
    out = sys.stdout.buffer
    for path in sys.argv[2:]:
        try:
            (width, height), data = decode(path)
            out.write(b"%d %d\n" % (width, height))
            out.write(data)
        except Exception:  # noqa: BLE001 - any failure means "cannot read"
            out.write(b"0 0\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
