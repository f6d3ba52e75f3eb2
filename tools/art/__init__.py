"""Vector art of Tezmo, written as SVG by tools/gen_art.py."""
