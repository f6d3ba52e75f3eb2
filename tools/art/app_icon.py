"""The game's application icon (desktop menus, the window list): the hero standing on a
corner of the board, four bricks of the board behind him."""

import os

from . import actors
from . import board
from . import palette as P
from . import svg as S

SIZE = 256


def _brick(doc, color, x, y, size):
    """A board brick drawn at (x, y), `size` pixels wide."""
    return S.g(board.brick_items(doc, color), f"translate({x} {y}) scale({size / 100})")


def app_icon():
    doc = S.Svg(SIZE, SIZE)
    doc.add(S.rect(8, 14, 240, 236, 52, fill=P.SHADOW, op=0.35))
    doc.add(S.rect(8, 8, 240, 236, 52, fill=doc.lin([(0, "#E2A374"), (0.5, P.WOOD), (1, "#A8653B")])))
    doc.add(S.rect(22, 22, 212, 208, 40, fill=doc.lin([(0, P.NAVY), (1, "#232B5A")])))
    for color, (x, y) in (("Red", (30, 30)), ("Yellow", (128, 30)), ("Blue", (30, 126)), ("Green", (128, 126))):
        doc.add(_brick(doc, color, x, y, 98))
    hero = actors.posed(actors.hero_parts(doc), actors.POSES["idle"], (100, 120), (48, 114), (44, -20),
                        top=-100, front=32)
    doc.add(S.g(hero, "translate(52 20) scale(1.75)"))
    return doc


def generate(path):
    """Writes the icon to `path` (an .svg file)."""
    root, name = os.path.split(path)
    app_icon().save(root, os.path.splitext(name)[0])
    return path
