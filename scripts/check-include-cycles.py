#!/usr/bin/env python3
"""Include cycles between the core's folders.

Builds the graph of src/core/<folder> -> src/core/<other folder> from the
'#include "core/<folder>/..."' lines of every source file under src/core and
lists each cycle (each elementary circuit once), with one include behind every
step of it. Report-only by default (prints, exits 0); with --strict, or
TAMBLOR_STRICT_INCLUDE_CYCLES=1, a cycle fails the check (exit 1).

Usage: scripts/check-include-cycles.py [--strict] [--root SRC_CORE_DIR]
"""
import argparse
import os
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"core/([^/"]+)/[^"]+"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def folder_graph(core: Path):
    """Edges folder -> {other folder: 'file:line' of the first include seen}."""
    edges = {}
    for path in sorted(core.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        folder = path.relative_to(core).parts[0]
        if folder == path.name:
            continue  # a file directly in src/core belongs to no folder
        edges.setdefault(folder, {})
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if target != folder:
                line = text.count("\n", 0, match.start()) + 1
                where = f"{path.relative_to(core.parent.parent)}:{line}"
                edges[folder].setdefault(target, where)
    return edges


def cycles(edges):
    """Every elementary cycle once, starting at its alphabetically first folder."""
    nodes = sorted(set(edges) | {t for targets in edges.values() for t in targets})
    found = []
    for start in nodes:
        # Only folders after start may appear inside, so each cycle is found once.
        stack = [(start, [start])]
        while stack:
            node, path = stack.pop()
            for nxt in sorted(edges.get(node, {}), reverse=True):
                if nxt == start:
                    found.append(path + [start])
                elif nxt > start and nxt not in path:
                    stack.append((nxt, path + [nxt]))
    return sorted(found, key=lambda c: (len(c), c))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--strict", action="store_true", help="fail when there is a cycle")
    parser.add_argument("--root", default=str(Path(__file__).resolve().parent.parent / "src" / "core"))
    args = parser.parse_args()
    strict = args.strict or os.environ.get("TAMBLOR_STRICT_INCLUDE_CYCLES") == "1"
    core = Path(args.root)
    if not core.is_dir():
        print(f"check-include-cycles: no folder {core}", file=sys.stderr)
        return 2
    edges = folder_graph(core)
    found = cycles(edges)
    if not found:
        print("include cycles between core folders: none")
        return 0
    print(f"include cycles between core folders: {len(found)}")
    for cycle in found:
        print("  " + " -> ".join(cycle))
        for a, b in zip(cycle, cycle[1:]):
            print(f"      {a} -> {b}: {edges[a][b]}")
    if strict:
        return 1
    print("(report only: set TAMBLOR_STRICT_INCLUDE_CYCLES=1 or pass --strict to fail on them)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
