#!/usr/bin/env python3
"""Writes every texture of Tezmo as SVG under resources/Texture/ (standard library only), and
the application icon the desktop shows as packaging/tezmo.svg.

Run from anywhere:  python3 tools/gen_art.py [--out DIR]
The palette lives in tools/art/palette.py, so a colour change is one edit and a re-run.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import actors, app_icon, backgrounds, board, effects, icons, ui  # noqa: E402

MODULES = [board, actors, effects, icons, ui, backgrounds]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Texture"))
    parser.add_argument("--list", action="store_true", help="print the texture names written")
    parser.add_argument("--app-icon", default=os.path.join(here, "..", "packaging", "tezmo.svg"),
                        help="where the application icon (not a texture) is written")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    names = []
    for module in MODULES:
        names.extend(module.generate(out))
    if args.list:
        print("\n".join(names))
    print(f"{len(names)} textures written to {out}")
    print(f"application icon written to {os.path.abspath(app_icon.generate(os.path.abspath(args.app_icon)))}")


if __name__ == "__main__":
    main()
