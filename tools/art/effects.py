"""Battle effects: explosions, bullets, hits, buffs, coins, link marks and puffs."""

import math

from . import palette as P
from . import shapes as SH
from . import svg as S

OUT = P.INK


def rays(cx, cy, r_in, r_out, n, width_deg, rot=0, **paint):
    """Wedge-shaped rays around a centre."""
    out = []
    for i in range(n):
        a = math.radians(rot + i * 360.0 / n)
        w = math.radians(width_deg) / 2
        pts = [(cx + r_in * math.cos(a - w), cy + r_in * math.sin(a - w)),
               (cx + r_out * math.cos(a), cy + r_out * math.sin(a)),
               (cx + r_in * math.cos(a + w), cy + r_in * math.sin(a + w))]
        out.append(S.poly(pts, **paint))
    return out


def burst(doc, cx, cy, r, colors, n=10, spikes=0.55, rot=0):
    """Spiky flat explosion: outer colour, inner colour, white core."""
    outer, inner, core = colors
    pts = S.star_points(cx, cy, r, r * spikes, n, rot)
    mid = S.star_points(cx, cy, r * 0.7, r * 0.7 * spikes, n, rot + 180.0 / n)
    return [S.path(S.rounded_poly_path(pts, r * 0.05), fill=outer),
            S.path(S.rounded_poly_path(mid, r * 0.05), fill=inner),
            S.circle(cx, cy, r * 0.28, fill=core)]


def puffs(cx, cy, r, color, edge, n=6, op=1.0, rot=0):
    out = []
    for i, (px, py) in enumerate(S.ring_points(cx, cy, r * 0.55, n, rot)):
        out.append(S.circle(px, py, r * (0.42 + 0.08 * (i % 2)), fill=color, stroke=edge, sw=3, op=op))
    out.append(S.circle(cx, cy, r * 0.55, fill=color, op=op))
    return out


def sparkle(cx, cy, s, fill="#FFFFFF", op=1.0):
    d = (f"M{cx},{cy - s} Q{cx + s * 0.15},{cy - s * 0.15} {cx + s},{cy} Q{cx + s * 0.15},{cy + s * 0.15} {cx},{cy + s}"
         f" Q{cx - s * 0.15},{cy + s * 0.15} {cx - s},{cy} Q{cx - s * 0.15},{cy - s * 0.15} {cx},{cy - s}Z")
    return S.path(d, fill=fill, op=op)


def up_arrow(cx, cy, s, fill, edge=OUT):
    pts = [(cx, cy - s), (cx + s * 0.8, cy - s * 0.1), (cx + s * 0.32, cy - s * 0.1), (cx + s * 0.32, cy + s * 0.8),
           (cx - s * 0.32, cy + s * 0.8), (cx - s * 0.32, cy - s * 0.1), (cx - s * 0.8, cy - s * 0.1)]
    return S.path(S.rounded_poly_path(pts, s * 0.12), fill=fill, stroke=edge, sw=max(2, s * 0.12))


# ---------------------------------------------------------------- bricks breaking
def explosion(color):
    c = P.BRICK[color]
    doc = S.Svg(200, 200)
    doc.add(S.circle(100, 100, 86, fill=doc.rad([(0, c["light"], 0.7), (1, c["base"], 0)])))
    doc.add(S.circle(100, 100, 70, stroke=c["light"], sw=6, op=0.8))
    doc.add(burst(doc, 100, 100, 58, (c["base"], c["light"], "#FFFFFF"), n=8))
    kind = SH.COLOR_SYMBOL[color]
    for i, (x, y) in enumerate(S.ring_points(100, 100, 74, 6, 15)):
        s = 12 if i % 2 else 9
        doc.add(S.path(SH.symbol(kind, x, y, s), fill=c["light"], stroke=c["deep"], sw=2.4))
    for (x, y) in S.ring_points(100, 100, 88, 6, 45):
        doc.add(sparkle(x, y, 7))
    return doc


def shard(color):
    c = P.BRICK[color]
    doc = S.Svg(40, 40)
    doc.add(S.path(SH.symbol(SH.COLOR_SYMBOL[color], 20, 20, 15), fill=c["base"], stroke=c["deep"], sw=2.5))
    doc.add(S.circle(15, 14, 3, fill="#FFFFFF", op=0.8))
    return doc


# ---------------------------------------------------------------- small particles
def particle(kind):
    doc = S.Svg(40, 40)
    if kind == "spark":
        doc.add(S.circle(20, 20, 18, fill=doc.rad([(0, "#FFFFFF", 0.8), (1, "#FFF3A0", 0)])))
        doc.add(sparkle(20, 20, 17))
    elif kind == "star":
        doc.add(S.path(SH.star(20, 21, 17), fill=P.GOLD, stroke=P.GOLD_DD, sw=2.5))
        doc.add(S.circle(16, 16, 3, fill=P.GOLD_L))
    elif kind == "dot":
        doc.add(S.circle(20, 20, 18, fill=doc.rad([(0, "#FFFFFF", 1), (0.5, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)])))
    elif kind == "smoke":
        doc.add(S.circle(20, 20, 17, fill="#F4ECF8", stroke="#CFC2DA", sw=2.5))
        doc.add(S.circle(15, 15, 5, fill="#FFFFFF", op=0.9))
    return doc


# ---------------------------------------------------------------- board marks
def selected():
    """Mark of a cell taken into the chain."""
    doc = S.Svg(100, 100)
    doc.add(S.rect(3, 3, 94, 94, 22, stroke="#FFF3A0", sw=8, op=0.55))
    doc.add(S.rect(5, 5, 90, 90, 20, stroke="#FFFFFF", sw=4))
    for x, y, r in ((14, 14, 0), (86, 14, 90), (86, 86, 180), (14, 86, 270)):
        doc.add(S.g([S.path("M-6,16 V-2 Q-6,-6 -2,-6 H16", stroke=P.GOLD, sw=7)], f"translate({x} {y}) rotate({r})"))
    doc.add(sparkle(84, 16, 9, "#FFFFFF"))
    return doc


def link_circle():
    doc = S.Svg(40, 40)
    doc.add(S.circle(20, 20, 18, fill=doc.rad([(0, "#FFFFFF", 0.9), (1, "#FFF3A0", 0)])))
    doc.add(S.circle(20, 20, 11, fill="#FFFFFF", stroke=P.GOLD, sw=4))
    doc.add(S.circle(20, 20, 4.5, fill=P.GOLD))
    return doc


def link_triangle():
    """Arrow of the link line, pointing right (+x); the line code turns it."""
    doc = S.Svg(48, 48)
    pts = [(40, 24), (12, 8), (18, 24), (12, 40)]
    doc.add(S.path(S.rounded_poly_path(pts, 3), fill="#FFFFFF", stroke=P.GOLD, sw=4))
    return doc


def link_tag():
    """Tag over each cell of a monster the chain may take."""
    doc = S.Svg(100, 100)
    for x, y, r in ((10, 10, 0), (90, 10, 90), (90, 90, 180), (10, 90, 270)):
        doc.add(S.g([S.path("M0,22 V4 Q0,0 4,0 H22", stroke=OUT, sw=10),
                     S.path("M0,22 V4 Q0,0 4,0 H22", stroke="#FF6B81", sw=6)], f"translate({x} {y}) rotate({r})"))
    return doc


def target_marker():
    """Target marker over monsters the chain's end will strike."""
    doc = S.Svg(120, 120)
    doc.add(S.circle(60, 60, 44, stroke=OUT, sw=9))
    doc.add(S.circle(60, 60, 44, stroke="#FF5D73", sw=5))
    doc.add(S.circle(60, 60, 8, fill="#FF5D73", stroke=OUT, sw=3))
    for a in (0, 90, 180, 270):
        doc.add(S.g([S.rect(-5, -60, 10, 26, 4, fill="#FF5D73", stroke=OUT, sw=3)], f"translate(60 60) rotate({a})"))
    return doc


def warning_sign():
    """Attack warning over monsters that can reach the chain's end."""
    doc = S.Svg(80, 80)
    pts = [(40, 6), (76, 70), (4, 70)]
    doc.add(S.path(S.rounded_poly_path([(40, 10), (76, 74), (4, 74)], 10), fill=P.SHADOW, op=0.3))
    doc.add(S.path(S.rounded_poly_path(pts, 10), fill=doc.lin([(0, "#FFE066"), (1, "#FFB000")]), stroke=OUT, sw=4))
    doc.add(S.rect(35, 24, 10, 28, 5, fill="#E0304E"))
    doc.add(S.circle(40, 60, 5.5, fill="#E0304E"))
    return doc


def hold_ring():
    """Charge ring under the hero while the player holds the chain."""
    doc = S.Svg(160, 160)
    doc.add(S.circle(80, 80, 74, fill=doc.rad([(0, "#7FD6FF", 0), (0.7, "#7FD6FF", 0.15), (1, "#7FD6FF", 0.55)])))
    doc.add(S.circle(80, 80, 64, stroke="#BFF0FF", sw=5))
    for i in range(12):
        doc.add(S.g([S.rect(-3, -76, 6, 14, 3, fill="#FFFFFF")], f"translate(80 80) rotate({i * 30})"))
    for (x, y) in S.ring_points(80, 80, 46, 4, 45):
        doc.add(sparkle(x, y, 8, "#E8FBFF"))
    return doc


# ---------------------------------------------------------------- puffs and appearances
def smoke():
    doc = S.Svg(120, 80)
    for (x, y, r) in ((30, 56, 18), (56, 46, 24), (86, 54, 18), (70, 62, 16), (44, 64, 14)):
        doc.add(S.circle(x, y, r, fill="#F6EEE4", stroke="#D3C2AE", sw=3))
    doc.add(S.circle(50, 40, 7, fill="#FFFFFF", op=0.9))
    return doc


def cloud():
    doc = S.Svg(200, 120)
    doc.add(S.path("M30,96 Q8,96 10,76 Q12,56 36,60 Q40,28 74,30 Q96,8 124,26 Q152,18 162,46 Q192,48 190,74"
                   " Q190,98 164,96Z", fill=doc.lin([(0, "#FFFFFF"), (1, "#E4F1FF")]), stroke="#B9D3EE", sw=4))
    doc.add(S.ellipse(80, 50, 20, 8, fill="#FFFFFF", op=0.9))
    return doc


def dead_puff():
    doc = S.Svg(160, 160)
    doc.add(puffs(80, 84, 60, "#EFE6F7", "#C3B3D6", 7))
    doc.add(S.circle(80, 84, 30, fill="#FFFFFF", op=0.8))
    for (x, y) in S.ring_points(80, 80, 70, 5, -90):
        doc.add(sparkle(x, y, 9, "#FFF6C0"))
    return doc


def enemy_dead():
    """Soul wisps rising from a fallen monster."""
    doc = S.Svg(160, 160)
    doc.add(S.circle(80, 90, 60, fill=doc.rad([(0, "#D9C8FF", 0.8), (1, "#B08CFF", 0)])))
    for (x, y, s) in ((80, 56, 20), (48, 80, 13), (112, 78, 13), (62, 112, 9), (100, 112, 9)):
        doc.add(S.path(f"M{x},{y - s * 1.6} Q{x + s},{y - s * 0.2} {x + s * 0.7},{y + s * 0.5}"
                       f" Q{x},{y + s * 1.2} {x - s * 0.7},{y + s * 0.5} Q{x - s},{y - s * 0.2} {x},{y - s * 1.6}Z",
                       fill="#F3EDFF", stroke="#9C7BE8", sw=3))
    for (x, y) in ((30, 40), (130, 36), (80, 18), (136, 120), (24, 118)):
        doc.add(sparkle(x, y, 8, "#FFFFFF"))
    return doc


def summon_circle(w, ring, glow, puff_color, spikes):
    doc = S.Svg(w, w)
    c = w / 2
    doc.add(S.ellipse(c, c * 1.45, c * 0.9, c * 0.34, fill=doc.rad([(0, glow, 0.7), (1, glow, 0)])))
    doc.add(S.ellipse(c, c * 1.45, c * 0.8, c * 0.28, stroke=ring, sw=w * 0.025))
    doc.add(S.ellipse(c, c * 1.45, c * 0.6, c * 0.2, stroke=ring, sw=w * 0.015, op=0.8))
    for (x, y) in S.ring_points(0, 0, 1, 8, 22):
        doc.add(S.circle(c + x * c * 0.7, c * 1.45 + y * c * 0.24, w * 0.018, fill="#FFFFFF"))
    doc.add(S.path(f"M{c - c * 0.6},{c * 1.45} L{c - c * 0.45},{c * 0.35} Q{c},{c * 0.05} {c + c * 0.45},{c * 0.35}"
                   f" L{c + c * 0.6},{c * 1.45}Z", fill=doc.lin([(0, glow, 0), (1, glow, 0.5)])))
    for i, (x, y) in enumerate(S.ring_points(c, c * 0.9, c * 0.55, spikes, -90)):
        doc.add(sparkle(x, y, w * (0.05 if i % 2 else 0.035), "#FFFFFF"))
    doc.add(puffs(c, c * 1.32, c * 0.42, puff_color, ring, 6, 0.95))
    return doc


# ---------------------------------------------------------------- hero bullets and hits
def orb(w, core, mid, edge, star=False):
    doc = S.Svg(w, w)
    c = w / 2
    doc.add(S.circle(c, c, c * 0.98, fill=doc.rad([(0, mid, 0.9), (1, mid, 0)])))
    doc.add(S.circle(c, c, c * 0.55, fill=doc.rad([(0, "#FFFFFF"), (0.5, core), (1, mid)], 0.4, 0.4, 0.6), stroke=edge, sw=w * 0.05))
    if star:
        doc.add(S.path(SH.star(c, c + 1, c * 0.36), fill="#FFFFFF"))
    else:
        doc.add(S.circle(c - c * 0.18, c - c * 0.18, c * 0.14, fill="#FFFFFF"))
    return doc


def shuriken(w, fill, edge):
    doc = S.Svg(w, w)
    c = w / 2
    pts = S.star_points(c, c, c * 0.92, c * 0.3, 4, -90)
    doc.add(S.circle(c, c, c, fill=doc.rad([(0, fill, 0.6), (1, fill, 0)])))
    doc.add(S.path(S.rounded_poly_path(pts, c * 0.08), fill=doc.lin([(0, "#FFFFFF"), (1, fill)]), stroke=edge, sw=max(2, w * 0.05)))
    doc.add(S.circle(c, c, c * 0.16, fill=edge))
    return doc


def bomb():
    doc = S.Svg(64, 64)
    doc.add(S.circle(30, 38, 22, fill=doc.rad([(0, "#6D78B0"), (1, "#2B3468")], 0.35, 0.3, 0.8), stroke=OUT, sw=3.5))
    doc.add(S.rect(24, 12, 14, 8, 3, fill="#8A93B8", stroke=OUT, sw=3))
    doc.add(S.path("M31,12 Q34,2 44,6", stroke="#C98B5A", sw=3.5))
    doc.add(burst(doc, 46, 7, 8, ("#FFB23C", "#FFF3A0", "#FFFFFF"), n=6))
    doc.add(S.ellipse(22, 30, 5, 3.5, fill="#FFFFFF", op=0.7))
    return doc


def rocket():
    """Missile orb with a short flame (round so any flight direction looks right)."""
    doc = orb(64, "#FFB23C", "#FF7A3C", "#C2410C", star=True)
    return doc


def hit(w, colors, n=10, spikes=0.5, sparks=True, ring=None):
    doc = S.Svg(w, w)
    c = w / 2
    if ring:
        doc.add(S.circle(c, c, c * 0.9, stroke=ring, sw=w * 0.04, op=0.8))
    doc.add(burst(doc, c, c, c * 0.78, colors, n=n, spikes=spikes))
    if sparks:
        for (x, y) in S.ring_points(c, c, c * 0.9, 4, 45):
            doc.add(sparkle(x, y, w * 0.07, "#FFFFFF"))
    return doc


def slash_x():
    doc = S.Svg(150, 150)
    doc.add(S.circle(75, 75, 70, fill=doc.rad([(0, "#FF6B6B", 0.6), (1, "#FF6B6B", 0)])))
    for rot in (45, -45):
        doc.add(S.g([S.path("M-66,0 Q0,-14 66,0 Q0,14 -66,0Z", fill="#FFFFFF", stroke="#E0304E", sw=4)],
                    f"translate(75 75) rotate({rot})"))
    doc.add(S.circle(75, 75, 10, fill="#FFF3A0"))
    return doc


def armor_break():
    doc = S.Svg(140, 140)
    blue = P.BRICK["Blue"]
    doc.add(S.circle(70, 70, 64, fill=doc.rad([(0, blue["light"], 0.6), (1, blue["light"], 0)])))
    halves = [[(70, 28), (70, 60), (62, 74), (70, 92), (70, 112), (40, 96), (36, 40)],
              [(74, 28), (108, 40), (104, 96), (74, 112), (74, 92), (66, 74), (74, 60)]]
    for i, pts in enumerate(halves):
        dx = -8 if i == 0 else 8
        moved = [(x + dx, y + (4 if i else -2)) for (x, y) in pts]
        doc.add(S.path(S.rounded_poly_path(moved, 4), fill=doc.lin([(0, blue["light"]), (1, blue["dark"])]), stroke=OUT, sw=3.5))
    for (x, y, s) in ((24, 40, 8), (118, 44, 7), (30, 110, 6), (114, 108, 8)):
        doc.add(S.path(S.rounded_poly_path([(x, y - s), (x + s, y + s * 0.6), (x - s, y + s * 0.8)], 2), fill=blue["light"], stroke=OUT, sw=2.5))
    return doc


def fireball():
    """The boss's bombardment falls from above: flame tail points up."""
    doc = S.Svg(80, 100)
    doc.add(S.path("M40,96 Q12,92 14,66 Q16,40 30,20 Q32,40 40,40 Q42,18 54,4 Q58,34 66,44 Q72,56 66,74 Q60,94 40,96Z",
                   fill=doc.lin([(0, "#FFD84A"), (0.6, "#FF8A2A"), (1, "#E8431E")]), stroke="#B02A12", sw=3.5))
    doc.add(S.circle(40, 72, 16, fill=doc.rad([(0, "#FFFFFF"), (1, "#FFE27A")])))
    return doc


def sound_ring():
    doc = S.Svg(64, 64)
    for r, op in ((26, 0.5), (18, 0.8), (10, 1.0)):
        doc.add(S.circle(32, 32, r, stroke="#B79BFF", sw=5, op=op))
    doc.add(S.circle(32, 32, 5, fill="#FFFFFF"))
    return doc


def spore():
    doc = orb(52, "#C8F56A", "#7CCB3A", "#3E8E22")
    return doc


def splat(w, fill, edge):
    doc = S.Svg(w, w)
    c = w / 2
    doc.add(S.path(S.rounded_poly_path(S.star_points(c, c, c * 0.8, c * 0.5, 9, 10), c * 0.14), fill=fill, stroke=edge, sw=3.5))
    for (x, y) in S.ring_points(c, c, c * 0.86, 5, 30):
        doc.add(S.circle(x, y, c * 0.1, fill=fill, stroke=edge, sw=2.5))
    doc.add(S.circle(c - c * 0.2, c - c * 0.2, c * 0.14, fill="#FFFFFF", op=0.8))
    return doc


def claw_slash():
    """Swipe shown at a melee monster's fist ("AttackEn")."""
    doc = S.Svg(100, 100)
    for i in range(3):
        dx = i * 16
        doc.add(S.path(f"M{18 + dx},{86 - dx * 0.2} Q{34 + dx},{40} {70 + dx * 0.6},{12 + dx * 0.3}"
                       f" Q{44 + dx},{46} {26 + dx},{88 - dx * 0.2}Z", fill="#FFFFFF", stroke="#FF6B81", sw=3))
    return doc


def whirlwind():
    """Spin of the hero's whirlwind skill ("hero_specialAttack_01")."""
    doc = S.Svg(300, 300)
    doc.add(S.circle(150, 150, 140, fill=doc.rad([(0, "#BFF0FF", 0), (0.7, "#BFF0FF", 0.2), (1, "#BFF0FF", 0)])))
    for i in range(4):
        doc.add(S.g([S.path("M0,-128 A128,128 0 0 1 110,-64 L92,-52 A104,104 0 0 0 0,-104Z", fill="#FFFFFF",
                            stroke="#7FD6FF", sw=3, op=0.9)], f"translate(150 150) rotate({i * 90})"))
    for (x, y) in S.ring_points(150, 150, 120, 8, 20):
        doc.add(sparkle(x, y, 9))
    return doc


def muzzle_flash():
    """Launch flash of the missile skill ("hero_specialAttack_02")."""
    doc = S.Svg(120, 120)
    doc.add(burst(doc, 60, 60, 52, ("#FF9A3C", "#FFE27A", "#FFFFFF"), n=8, spikes=0.45))
    return doc


def stab_trail():
    """Shown on the hero while he stabs through a long chain."""
    doc = S.Svg(140, 80)
    for i, (y, l) in enumerate(((20, 90), (40, 120), (60, 80))):
        doc.add(S.rect(130 - l, y - 4, l, 8, 4, fill=doc.lin([(0, "#FFFFFF", 0), (1, "#FFFFFF", 0.95)], 0, 0, 1, 0)))
    doc.add(S.path("M70,40 L132,40", stroke="#BFE7FF", sw=3))
    return doc


def boss_roar():
    """Flame ring at the boss when it starts a bombardment ("boss_attack_01")."""
    doc = S.Svg(240, 240)
    doc.add(S.circle(120, 120, 110, fill=doc.rad([(0, "#FFB23C", 0), (0.75, "#FF7A3C", 0.35), (1, "#FF7A3C", 0)])))
    doc.add(rays(120, 120, 70, 116, 12, 14, 0, fill="#FFD84A", op=0.9))
    doc.add(S.circle(120, 120, 70, stroke="#FF8A2A", sw=8))
    return doc


def coin(w=64):
    doc = S.Svg(w, w)
    c = w / 2
    k = w / 64
    doc.add(S.circle(c, c + 3 * k, c * 0.9, fill=P.GOLD_DD))
    doc.add(S.circle(c, c, c * 0.9, fill=doc.lin([(0, P.GOLD_L), (0.5, P.GOLD), (1, P.GOLD_D)]), stroke=P.GOLD_DD, sw=3 * k))
    doc.add(S.circle(c, c, c * 0.62, stroke=P.GOLD_D, sw=3 * k))
    doc.add(S.path(SH.star(c, c + 1 * k, c * 0.38), fill=P.GOLD_L, stroke=P.GOLD_D, sw=2 * k))
    doc.add(S.ellipse(c - c * 0.4, c - c * 0.45, c * 0.16, c * 0.1, fill="#FFFFFF", op=0.9))
    return doc


def buff(icon_fn, color):
    """A rising column of light with the buff's symbol and arrows."""
    doc = S.Svg(140, 160)
    doc.add(S.ellipse(70, 140, 56, 14, fill=doc.rad([(0, color["light"], 0.8), (1, color["light"], 0)])))
    doc.add(S.path("M22,140 L30,20 Q70,4 110,20 L118,140Z", fill=doc.lin([(0, color["light"], 0), (1, color["light"], 0.55)])))
    doc.add(S.ellipse(70, 140, 46, 10, stroke=color["light"], sw=4))
    doc.add(up_arrow(30, 96, 12, color["light"], color["dark"]))
    doc.add(up_arrow(112, 84, 10, color["light"], color["dark"]))
    doc.add(S.g(icon_fn(doc, 70, 62, 30), None))
    for (x, y) in ((26, 40), (116, 30), (98, 120)):
        doc.add(sparkle(x, y, 7))
    return doc


def level_up():
    doc = S.Svg(240, 240)
    doc.add(S.circle(120, 120, 112, fill=doc.rad([(0, "#FFF3A0", 0.7), (1, "#FFCE2E", 0)])))
    doc.add(rays(120, 120, 60, 114, 16, 8, 0, fill="#FFF3A0", op=0.85))
    doc.add(S.circle(120, 120, 64, stroke=P.GOLD, sw=8))
    doc.add(S.circle(120, 120, 64, stroke="#FFFFFF", sw=3))
    doc.add(up_arrow(120, 112, 40, "#7BE36B", "#2F9E3A"))
    doc.add(up_arrow(120, 112, 20, "#C8F9B6", "#2F9E3A"))
    for (x, y) in S.ring_points(120, 120, 92, 6, -90):
        doc.add(sparkle(x, y, 10))
    return doc


def upgrade_burst():
    """Purchase effect of the upgrade screen."""
    doc = S.Svg(300, 300)
    doc.add(S.circle(150, 150, 140, fill=doc.rad([(0, "#FFFFFF", 0.9), (0.4, "#FFE27A", 0.6), (1, "#FFCE2E", 0)])))
    doc.add(rays(150, 150, 50, 146, 20, 7, 9, fill="#FFFFFF", op=0.8))
    for (x, y) in S.ring_points(150, 150, 110, 8, 0):
        doc.add(S.path(SH.star(x, y, 13), fill=P.GOLD, stroke=P.GOLD_DD, sw=2.5))
    return doc


def wait_spinner():
    doc = S.Svg(160, 160)
    for i in range(8):
        op = 0.25 + 0.75 * i / 7
        x, y = S.ring_points(80, 80, 56, 8, -90 + i * 45)[0]
        doc.add(S.circle(x, y, 8 + i * 0.9, fill="#FFFFFF", stroke=P.INK, sw=3, op=op))
    return doc


def generate(out):
    from . import icons  # the buff columns reuse the HUD icons
    names = []
    for color in P.COLOR_NAMES:
        names.append(explosion(color).save(out, f"effect/explosion_{color.lower()}"))
        names.append(shard(color).save(out, f"effect/particle/shard_{color.lower()}"))
    for kind in ("spark", "star", "dot", "smoke"):
        names.append(particle(kind).save(out, f"effect/particle/{kind}"))
    items = {
        "effect/selected": selected(),
        "effect/uplv": level_up(),
        "effect/dead": dead_puff(),
        "effect/hero/charge_01": hold_ring(),
        "effect/hero/smoke_01": smoke(),
        "effect/clouds": cloud(),
        "effect/appear_monster": summon_circle(160, "#B08CFF", "#C9A8FF", "#EDE4FF", 6),
        "effect/appear_boss": summon_circle(260, "#FF7A3C", "#FFB23C", "#FFE6C8", 10),
        "effect/hero/hero_bullet_01": orb(56, "#9BE6FF", "#46C8FF", "#1E8FD6", star=True),
        "effect/hero/hero_hit_01": hit(120, ("#FFE27A", "#FFF6C8", "#FFFFFF"), 8, 0.45),
        "effect/hero/hero_hit_02": hit(160, ("#FF5D5D", "#FFB23C", "#FFF3A0"), 12, 0.5, ring="#FFB23C"),
        "effect/hero/hero_bullet_02": shuriken(60, "#FFE27A", "#C98A12"),
        "effect/hero/hero_bullet_03": shuriken(44, "#FFE27A", "#C98A12"),
        "effect/hero/hero_bullet_04": bomb(),
        "effect/hero/hero_hit_03": hit(200, ("#FF7A3C", "#FFD84A", "#FFFFFF"), 11, 0.6, ring="#FF9A3C"),
        "effect/hero/hero_bullet_05": rocket(),
        "effect/hero/hero_hit_04": hit(180, ("#FF8A2A", "#FFE27A", "#FFFFFF"), 9, 0.62, ring="#FFD84A"),
        "effect/hero/hero_hit_05": slash_x(),
        "effect/hero/hero_hit_06": armor_break(),
        "effect/hero/hero_stab": stab_trail(),
        "effect/hero/hero_specialAttack_01": whirlwind(),
        "effect/hero/hero_specialAttack_02": muzzle_flash(),
        "effect/buff/buff_coin": buff(icons.draw_coin, {"light": "#FFE27A", "dark": "#C98A12"}),
        "effect/buff/buff_hp": buff(icons.draw_heart, {"light": "#A4EE8E", "dark": "#2F9E3A"}),
        "effect/buff/buff_attack": buff(icons.draw_sword, {"light": "#FF9AA8", "dark": "#C92A48"}),
        "effect/buff/buff_armor": buff(icons.draw_shield, {"light": "#8AD0FF", "dark": "#1E6CD0"}),
        "effect/buff/buff_criticalChange": buff(icons.draw_crit, {"light": "#FFC680", "dark": "#D0661A"}),
        "effect/buff/buff_criticalDamage": buff(icons.draw_crit_damage, {"light": "#CFAAFF", "dark": "#7440D6"}),
        "effect/monster/monster_bullet_01": sound_ring(),
        "effect/monster/monster_hit_01": hit(120, ("#9C7BE8", "#D9C8FF", "#FFFFFF"), 7, 0.55),
        "effect/monster/monster_bullet_02": spore(),
        "effect/monster/monster_hit_02": splat(120, "#9BE05A", "#3E8E22"),
        "effect/monster/monster_bullet_03": orb(56, "#E0C8FF", "#A66CFF", "#5528A6", star=True),
        "effect/monster/monster_hit_03": hit(120, ("#A66CFF", "#E0C8FF", "#FFFFFF"), 10, 0.45),
        "effect/monster/boss_bullet_01": fireball(),
        "effect/monster/boss_hit_01": hit(170, ("#E8431E", "#FFB23C", "#FFF3A0"), 10, 0.58, ring="#FF8A2A"),
        "effect/monster/attack_en": claw_slash(),
        "effect/monster/boss_attack_01": boss_roar(),
        "effect/fx_coin": coin(64),
        "effect/line/line_circle": link_circle(),
        "effect/line/line_triangle": link_triangle(),
        "effect/fx_EnemyDead": enemy_dead(),
        "effect/link_tag": link_tag(),
        "effect/target_marker": target_marker(),
        "effect/warning_sign": warning_sign(),
        "effect/upgrade_burst": upgrade_burst(),
        "effect/wait_spinner": wait_spinner(),
    }
    for name, doc in items.items():
        names.append(doc.save(out, name))
    return names
