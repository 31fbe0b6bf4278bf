#!/usr/bin/env python3
"""The drawing folders of the core take the narrow types they read.

geometry, frame, text, raster, effects and render work on a design, a contour
or a picture (document/SealDesign.h), never on the whole SealDocument with the
editor's and the session's state: this lists every line of theirs that names
SealDocument (an include of its header, a declaration, a parameter) and fails
(exit 1) when there is one.

Usage: scripts/check-domain-types.py [--root SRC_CORE_DIR]
"""
import argparse
import re
import sys
from pathlib import Path

DOMAIN_FOLDERS = ("geometry", "frame", "text", "raster", "effects", "render")
WHOLE_DOCUMENT = re.compile(r"\bSealDocument\b")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def offending_lines(core: Path):
    for folder in DOMAIN_FOLDERS:
        for path in sorted((core / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                if WHOLE_DOCUMENT.search(line):
                    yield f"{path.relative_to(core.parent.parent)}:{number}: {line.strip()}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=str(Path(__file__).resolve().parent.parent / "src" / "core"))
    args = parser.parse_args()
    core = Path(args.root)
    if not core.is_dir():
        print(f"check-domain-types: no folder {core}", file=sys.stderr)
        return 2
    found = list(offending_lines(core))
    if not found:
        print("drawing folders naming SealDocument: none")
        return 0
    print(f"drawing folders naming SealDocument: {len(found)} lines (take SealDesign, a contour or a picture)")
    for line in found:
        print("  " + line)
    return 1


if __name__ == "__main__":
    sys.exit(main())
