"""Full-screen backgrounds and the "Tezmo" logo (letters drawn as strokes, no text elements)."""

from . import effects as FX
from . import palette as P
from . import shapes as SH
from . import svg as S

OUT = P.INK

# Letter strokes in a 160 x 200 box; each letter in a brick colour.
LETTERS = [
    ("Red", 150, [[(0, 0), (150, 0)], [(75, 0), (75, 200)]]),
    ("Yellow", 130, [[(130, 0), (0, 0), (0, 200), (130, 200)], [(0, 100), (105, 100)]]),
    ("Blue", 140, [[(0, 0), (140, 0), (0, 200), (140, 200)]]),
    ("Green", 180, [[(0, 200), (0, 0), (90, 110), (180, 0), (180, 200)]]),
    ("Purple", 150, None),
]


def logo_strokes(doc, ox, oy, scale=1.0, gap=64):
    layers = {"outline": [], "shadow": [], "color": [], "shine": []}
    x = ox
    for color, width, strokes in LETTERS:
        c = P.BRICK[color]

        def put(key, paint_fn):
            if strokes is None:
                cx, cy = x + width / 2 * scale, oy + 100 * scale
                layers[key].append(paint_fn(S.ellipse(cx, cy, width / 2 * scale, 100 * scale, **paint_kw[key])))
            else:
                for pts in strokes:
                    p = [(x + px * scale, oy + py * scale) for px, py in pts]
                    layers[key].append(paint_fn(S.line(p, **paint_kw[key])))

        paint_kw = {
            "outline": dict(stroke=OUT, sw=78 * scale),
            "shadow": dict(stroke=c["deep"], sw=54 * scale),
            "color": dict(stroke=c["base"], sw=54 * scale),
            "shine": dict(stroke=c["light"], sw=16 * scale),
        }
        put("outline", lambda e: e)
        put("shadow", lambda e: S.g([e], "translate(0 10)"))
        put("color", lambda e: e)
        put("shine", lambda e: S.g([e], "translate(-6 -8)", op=0.85))
        x += (width + gap) * scale
    return layers["outline"] + layers["shadow"] + layers["color"] + layers["shine"]


def logo():
    w, h = 1000, 420
    doc = S.Svg(w, h)
    total = sum(width for _, width, _ in LETTERS) + 64 * 4
    scale = 0.9
    ox = (w - total * scale) / 2
    doc.add(S.g(logo_strokes(doc, 0, 0, scale), f"translate({ox} 70) rotate(-4 {total * scale / 2} 90)"))
    for (x, y, s) in ((60, 70, 26), (950, 90, 22), (880, 360, 18), (120, 360, 16)):
        doc.add(FX.sparkle(x, y, s, "#FFFFFF"))
    doc.add(S.path(SH.star(930, 40, 30), fill=P.GOLD, stroke=OUT, sw=6))
    return doc


def hills(doc, w, h, y0, colors):
    out = []
    for i, (color, dy, amp) in enumerate(colors):
        y = y0 + dy
        d = f"M0,{y} Q{w * 0.25},{y - amp} {w * 0.5},{y} T{w},{y} V{h} H0Z" if i % 2 == 0 else \
            f"M0,{y} Q{w * 0.3},{y + amp * 0.4} {w * 0.55},{y - amp * 0.6} T{w},{y - amp * 0.2} V{h} H0Z"
        out.append(S.path(d, fill=color))
    return out


def cloud(x, y, s, op=0.95):
    return S.g([S.circle(x, y, 40 * s, fill="#FFFFFF"), S.circle(x + 44 * s, y - 18 * s, 52 * s, fill="#FFFFFF"),
                S.circle(x + 98 * s, y, 40 * s, fill="#FFFFFF"), S.rect(x, y - 4 * s, 98 * s, 44 * s, 20 * s, fill="#FFFFFF")], op=op)


def tree(x, y, s):
    return [S.rect(x - 8 * s, y - 40 * s, 16 * s, 44 * s, 6 * s, fill=P.WOOD_D),
            S.circle(x, y - 70 * s, 42 * s, fill=P.GRASS_DD),
            S.circle(x - 24 * s, y - 50 * s, 30 * s, fill="#47A03A"),
            S.circle(x + 22 * s, y - 54 * s, 32 * s, fill="#47A03A"),
            S.circle(x - 10 * s, y - 86 * s, 14 * s, fill="#7CCB5A", op=0.8)]


def sky(doc, w, h):
    return S.rect(0, 0, w, h, 0, fill=doc.lin([(0, P.SKY_T), (0.6, P.SKY_B), (1, "#FFF4D6")]))


def loading_bg():
    w, h = 1080, 1920
    doc = S.Svg(w, h)
    doc.add(sky(doc, w, h))
    doc.add(S.circle(820, 360, 150, fill=doc.rad([(0, "#FFFBE0", 1), (0.6, "#FFF1A8", 0.7), (1, "#FFE27A", 0)])))
    doc.add(FX.rays(540, 760, 200, 1300, 18, 7, 0, fill="#FFFFFF", op=0.12))
    doc.add(cloud(80, 300, 1.3), cloud(700, 620, 1.0, 0.8), cloud(-40, 980, 1.1, 0.7), cloud(780, 1100, 1.2, 0.85))
    doc.add(hills(doc, w, h, 1340, [("#A8E27E", 0, 120), ("#86D65E", 90, 100), (P.GRASS_D, 220, 90), (P.GRASS_DD, 360, 60)]))
    for x, y, s in ((120, 1480, 1.2), (960, 1450, 1.0), (860, 1600, 1.4), (230, 1650, 1.1)):
        doc.add(tree(x, y, s))
    # scattered bricks tumbling around the logo area
    for (x, y, color, rot, s) in ((140, 700, "Red", -15, 1.1), (920, 780, "Blue", 12, 1.0), (210, 1120, "Yellow", 20, 0.9),
                                 (880, 1270, "Green", -10, 1.2), (540, 1220, "Purple", 6, 1.0)):
        from . import board
        b = board.brick(color)
        pre = f"b{color}"
        doc.defs.extend(d.replace('id="l', f'id="{pre}l').replace('id="r', f'id="{pre}r') for d in b.defs)
        doc.add(S.g([e.replace("url(#l", f"url(#{pre}l").replace("url(#r", f"url(#{pre}r") for e in b.body],
                    f"translate({x - 50 * s} {y - 50 * s}) rotate({rot} {50 * s} {50 * s}) scale({s})"))
    return doc


def home_bg():
    w, h = 1080, 1920
    doc = S.Svg(w, h)
    doc.add(sky(doc, w, h))
    doc.add(cloud(60, 260, 1.2), cloud(760, 420, 1.0, 0.85), cloud(300, 720, 0.8, 0.7))
    # a little castle on the hill
    cx, cy = 540, 1180
    stone = doc.lin([(0, "#E9EEF7"), (1, "#B7C3D6")])
    doc.add(S.rect(cx - 220, cy - 260, 440, 300, 10, fill=stone, stroke=OUT, sw=6))
    for tx in (-260, 180):
        doc.add(S.rect(cx + tx, cy - 380, 80, 420, 8, fill=stone, stroke=OUT, sw=6))
        doc.add(S.poly([(cx + tx - 14, cy - 380), (cx + tx + 40, cy - 480), (cx + tx + 94, cy - 380)], fill="#FF5D73", stroke=OUT, sw=6))
    doc.add(S.rect(cx - 60, cy - 460, 120, 500, 8, fill=stone, stroke=OUT, sw=6))
    doc.add(S.poly([(cx - 80, cy - 460), (cx, cy - 600), (cx + 80, cy - 460)], fill="#3FA2FF", stroke=OUT, sw=6))
    doc.add(S.rect(cx - 4, cy - 680, 8, 90, 3, fill=OUT))
    doc.add(S.path(f"M{cx + 4},{cy - 676} L{cx + 74},{cy - 656} L{cx + 4},{cy - 630}Z", fill=P.GOLD, stroke=OUT, sw=4))
    doc.add(S.path(f"M{cx - 50},{cy + 40} V{cy - 70} Q{cx},{cy - 130} {cx + 50},{cy - 70} V{cy + 40}Z", fill=P.WOOD, stroke=OUT, sw=6))
    for wx, wy in ((-240, -300), (200, -300), (-40, -380), (-150, -170), (110, -170)):
        doc.add(S.rect(cx + wx + 10, cy + wy, 40, 56, 20, fill="#FFE27A", stroke=OUT, sw=5))
    doc.add(hills(doc, w, h, 1180, [("#A8E27E", 0, 80), ("#86D65E", 120, 100), (P.GRASS_D, 300, 90), (P.GRASS_DD, 470, 60)]))
    doc.add(S.path(f"M{cx - 50},1220 Q{cx - 140},1500 {cx - 360},1920 H{cx + 360} Q{cx + 140},1500 {cx + 50},1220Z",
                   fill=doc.lin([(0, P.DIRT), (1, P.DIRT_D)])))
    for x, y, s in ((110, 1350, 1.1), (980, 1330, 1.0), (900, 1560, 1.5), (170, 1620, 1.3)):
        doc.add(tree(x, y, s))
    return doc


def battle_bg():
    """World background behind the board: 800 x 1400 px (8 x 14 units)."""
    w, h = 800, 1400
    doc = S.Svg(w, h)
    doc.add(S.rect(0, 0, w, h, 0, fill=doc.lin([(0, "#7CD3FF"), (0.18, "#C8F0FF"), (0.2, "#8EDB63"), (1, "#4FA83F")])))
    doc.add(cloud(40, 90, 0.8), cloud(520, 60, 0.9, 0.85))
    doc.add(hills(doc, w, h, 260, [("#A8E27E", 0, 60)]))
    doc.add(S.rect(0, 300, w, h - 300, 0, fill=doc.lin([(0, "#8EDB63"), (1, "#4E9F3E")])))
    import random
    rnd = random.Random(7)
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(320, h)
        s = rnd.uniform(0.6, 1.3)
        doc.add(S.path(f"M{x - 8 * s},{y} Q{x - 6 * s},{y - 14 * s} {x - 2 * s},{y - 18 * s} Q{x},{y - 8 * s} {x + 2 * s},{y}"
                       f" Q{x + 6 * s},{y - 12 * s} {x + 10 * s},{y - 14 * s} Q{x + 8 * s},{y - 4 * s} {x + 8 * s},{y}Z",
                       fill="#6CC24F", op=0.8))
    for _ in range(26):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(340, h - 10)
        color = rnd.choice(["#FFFFFF", "#FFE27A", "#FF9AA8", "#CFAAFF"])
        doc.add(S.g([S.circle(x + dx * 5, y + dy * 5, 4.5, fill=color) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
                    + [S.circle(x, y, 3.5, fill=P.GOLD)]))
    for x, y, s in ((30, 330, 1.0), (770, 340, 1.1), (60, 1380, 1.2), (740, 1390, 1.3)):
        doc.add(tree(x, y, s))
    return doc


def generate(out):
    return [logo().save(out, "ui/logo"),
            loading_bg().save(out, "background/loading_bg"),
            home_bg().save(out, "background/home_bg"),
            battle_bg().save(out, "background/battle_bg")]
