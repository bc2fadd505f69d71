#!/usr/bin/env python3
"""Checks that every #include "layer/..." in src/ points down the layers, never up or sideways.

Layers, lowest first; a layer may include itself and every layer of a lower rank. Layers of the
same rank know nothing of each other. Prints each offending include and exits 1 when there is
one; with --graph prints the layer graph in Graphviz's dot language instead."""
import re
import sys
from pathlib import Path

RANKS = {
    "base": 0,
    "resources": 1,
    "model": 2,
    "localization": 3,
    "engine": 3,
    "documents": 4,
    "presentation": 5,
    "session": 6,
    "window": 7,
    "report": 7,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"', re.MULTILINE)
SRC = Path(__file__).resolve().parent.parent / "src"


def edges():
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        layer = path.relative_to(SRC).parts[0]
        for match in INCLUDE.finditer(path.read_text(encoding="utf-8", errors="replace")):
            yield path.relative_to(SRC.parent), layer, match.group(1)


def main() -> int:
    if "--graph" in sys.argv:
        pairs = sorted({(a, b) for _, a, b in edges() if a != b})
        print("digraph layers {")
        for a, b in pairs:
            print(f'    "{a}" -> "{b}";')
        print("}")
        return 0
    bad = []
    for path, layer, target in edges():
        if layer not in RANKS or target not in RANKS:
            bad.append(f"{path}: unknown layer in include of {target}/ from {layer}/")
        elif target != layer and RANKS[target] >= RANKS[layer]:
            bad.append(f"{path}: {layer}/ includes {target}/, which is not below it")
    for line in bad:
        print(line)
    print(f"layer check: {len(bad)} include(s) against the layer order")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
