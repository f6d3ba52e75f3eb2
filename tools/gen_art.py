#!/usr/bin/env python3
"""Writes every texture of Tezmo as SVG under resources/Texture/ (standard library only).

Run from anywhere:  python3 tools/gen_art.py [--out DIR]
The palette lives in tools/art/palette.py, so a colour change is one edit and a re-run.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import actors, backgrounds, board, effects, icons, ui  # noqa: E402

MODULES = [board, actors, effects, icons, ui, backgrounds]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Texture"))
    parser.add_argument("--list", action="store_true", help="print the texture names written")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    names = []
    for module in MODULES:
        names.extend(module.generate(out))
    if args.list:
        print("\n".join(names))
    print(f"{len(names)} textures written to {out}")


if __name__ == "__main__":
    main()
