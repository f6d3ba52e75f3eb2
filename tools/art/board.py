"""Bricks, board cells and the board frame."""

from . import palette as P
from . import shapes as SH
from . import svg as S


def brick_symbol(doc, color, cx, cy, s, with_detail=True):
    c = P.BRICK[color]
    kind = SH.COLOR_SYMBOL[color]
    d = SH.symbol(kind, cx, cy, s)
    shadow = SH.symbol(kind, cx, cy + s * 0.12, s)
    out = [S.path(shadow, fill=c["deep"], op=0.55),
           S.path(d, fill=doc.lin([(0, "#FFFFFF"), (1, c["light"])]), stroke=c["deep"], sw=s * 0.09)]
    if with_detail:
        if kind == "leaf":
            out.append(S.path(SH.leaf_vein(cx, cy, s), stroke=c["dark"], sw=s * 0.09))
        elif kind == "gem":
            out.append(S.path(SH.gem_facets(cx, cy, s), stroke=c["dark"], sw=s * 0.06, op=0.8))
        elif kind == "heart":
            out.append(S.ellipse(cx - s * 0.45, cy - s * 0.45, s * 0.18, s * 0.12, fill="#FFFFFF", op=0.9))
        elif kind == "drop":
            out.append(S.ellipse(cx - s * 0.3, cy + s * 0.25, s * 0.12, s * 0.22, fill="#FFFFFF", op=0.9))
        elif kind == "star":
            out.append(S.circle(cx, cy + s * 0.08, s * 0.14, fill=c["dark"], op=0.5))
    return out


def brick_items(doc, color):
    """A brick on a 100 x 100 canvas, as shapes of `doc`."""
    c = P.BRICK[color]
    return [S.rect(6, 10, 88, 86, 22, fill=c["deep"]),
            S.rect(6, 5, 88, 84, 22, fill=doc.lin([(0, c["light"]), (0.45, c["base"]), (1, c["dark"])])),
            S.rect(12, 10, 76, 36, 16, fill="#FFFFFF", op=0.22),
            S.circle(22, 19, 5, fill="#FFFFFF", op=0.75)] + brick_symbol(doc, color, 50, 49, 27)


def brick(color):
    doc = S.Svg(100, 100)
    doc.add(brick_items(doc, color))
    return doc


def cell(alt=False):
    doc = S.Svg(100, 100)
    base = P.NAVY_L if not alt else "#3A4683"
    doc.add(S.rect(3, 3, 94, 94, 16, fill=base, stroke=P.NAVY_D, sw=3, sop=0.6))
    doc.add(S.rect(8, 7, 84, 40, 12, fill="#FFFFFF", op=0.05))
    return doc


def board_frame():
    """Board sprite: 740 x 1140 px; the 7 x 11 grid sits 20 px inside each edge."""
    w, h = 740, 1140
    doc = S.Svg(w, h)
    doc.add(S.rect(0, 8, w, h - 8, 44, fill=P.SHADOW, op=0.35))
    doc.add(S.rect(0, 0, w, h - 8, 44, fill=doc.lin([(0, "#9B6A45"), (1, P.WOOD_D)])))
    doc.add(S.rect(6, 6, w - 12, h - 20, 40, fill=doc.lin([(0, "#E2A374"), (0.5, P.WOOD), (1, "#A8653B")])))
    doc.add(S.rect(16, 16, w - 32, h - 40, 30, fill=P.NAVY_D))
    doc.add(S.rect(20, 20, w - 40, h - 48, 28, fill=doc.lin([(0, P.NAVY), (1, "#232B5A")])))
    for x, y in ((22, 22), (w - 22, 22), (22, h - 30), (w - 22, h - 30)):
        doc.add(S.circle(x, y, 9, fill=P.GOLD, stroke=P.GOLD_DD, sw=3))
        doc.add(S.circle(x - 2, y - 2, 3, fill=P.GOLD_L))
    return doc


def generate(out):
    names = []
    for color in P.COLOR_NAMES:
        names.append(brick(color).save(out, f"piece/{color}"))
    names.append(cell().save(out, "board/cell"))
    names.append(cell(True).save(out, "board/cell_alt"))
    names.append(board_frame().save(out, "board/board_bg"))
    return names
