"""HUD and menu icons, strength (skill) icons and upgrade icons.

Every draw_* function paints one symbol centred on (cx, cy) with radius s and
returns the SVG pieces, so icons, buffs and skill badges share one drawing.
"""

import math

from . import palette as P
from . import shapes as SH
from . import svg as S

OUT = P.INK


def _sw(s):
    return max(2.5, s * 0.09)


def draw_coin(doc, cx, cy, s):
    return [S.circle(cx, cy + s * 0.08, s * 0.92, fill=P.GOLD_DD),
            S.circle(cx, cy, s * 0.92, fill=doc.lin([(0, P.GOLD_L), (0.4, P.GOLD), (1, "#F2A922")]), stroke=OUT, sw=_sw(s)),
            S.circle(cx, cy, s * 0.62, stroke=P.GOLD_D, sw=s * 0.08),
            S.path(SH.star(cx, cy + s * 0.03, s * 0.38), fill=P.GOLD_L, stroke=P.GOLD_D, sw=s * 0.05),
            S.ellipse(cx - s * 0.42, cy - s * 0.48, s * 0.16, s * 0.1, fill="#FFFFFF", op=0.9)]


def draw_heart(doc, cx, cy, s):
    return [S.path(SH.heart(cx, cy + s * 0.05, s * 0.92), fill=doc.lin([(0, P.HP["light"]), (1, P.HP["dark"])]), stroke=OUT, sw=_sw(s)),
            S.ellipse(cx - s * 0.45, cy - s * 0.38, s * 0.18, s * 0.12, fill="#FFFFFF", op=0.9)]


def draw_sword(doc, cx, cy, s):
    blade = doc.lin([(0, "#FFFFFF"), (1, P.SILVER_D)], 0, 0, 1, 0)
    inner = [S.path(f"M{-s * 0.14},{s * 0.28} V{-s * 0.72} L0,{-s * 0.95} L{s * 0.14},{-s * 0.72} V{s * 0.28}Z",
                    fill=blade, stroke=OUT, sw=_sw(s)),
             S.rect(-s * 0.42, s * 0.24, s * 0.84, s * 0.16, s * 0.08, fill=P.GOLD, stroke=OUT, sw=_sw(s) * 0.8),
             S.rect(-s * 0.1, s * 0.4, s * 0.2, s * 0.38, s * 0.06, fill=P.WOOD_D, stroke=OUT, sw=_sw(s) * 0.8),
             S.circle(0, s * 0.86, s * 0.12, fill=P.GOLD, stroke=OUT, sw=_sw(s) * 0.7)]
    return [S.g(inner, f"translate({cx} {cy}) rotate(35)")]


def draw_shield(doc, cx, cy, s):
    d = (f"M{cx},{cy - s * 0.92} Q{cx + s * 0.5},{cy - s * 0.7} {cx + s * 0.82},{cy - s * 0.72} Q{cx + s * 0.86},{cy + s * 0.4}"
         f" {cx},{cy + s * 0.95} Q{cx - s * 0.86},{cy + s * 0.4} {cx - s * 0.82},{cy - s * 0.72} Q{cx - s * 0.5},{cy - s * 0.7} {cx},{cy - s * 0.92}Z")
    inner = (f"M{cx},{cy - s * 0.62} Q{cx + s * 0.34},{cy - s * 0.48} {cx + s * 0.56},{cy - s * 0.5} Q{cx + s * 0.58},{cy + s * 0.26}"
             f" {cx},{cy + s * 0.64} Z")
    return [S.path(d, fill=doc.lin([(0, "#8AD0FF"), (1, "#1E6CD0")]), stroke=OUT, sw=_sw(s)),
            S.path(inner, fill="#FFFFFF", op=0.35),
            S.path(SH.star(cx, cy, s * 0.3), fill=P.GOLD, stroke=OUT, sw=_sw(s) * 0.6)]


def draw_crit(doc, cx, cy, s):
    c = "#FF8A2A"
    out = [S.circle(cx, cy, s * 0.7, fill="#FFF3E0", stroke=OUT, sw=_sw(s)),
           S.circle(cx, cy, s * 0.7, stroke=c, sw=s * 0.08),
           S.circle(cx, cy, s * 0.36, stroke=c, sw=s * 0.1),
           S.circle(cx, cy, s * 0.12, fill="#E0304E")]
    for a in (0, 90, 180, 270):
        out.append(S.g([S.rect(-s * 0.08, -s * 0.98, s * 0.16, s * 0.42, s * 0.06, fill=c, stroke=OUT, sw=_sw(s) * 0.6)],
                       f"translate({cx} {cy}) rotate({a})"))
    return out


def draw_crit_damage(doc, cx, cy, s):
    pts = S.star_points(cx, cy, s * 0.95, s * 0.5, 8, -90)
    bolt = [(cx + s * 0.1, cy - s * 0.6), (cx - s * 0.3, cy + s * 0.08), (cx - s * 0.02, cy + s * 0.08),
            (cx - s * 0.12, cy + s * 0.62), (cx + s * 0.32, cy - s * 0.1), (cx + s * 0.04, cy - s * 0.1)]
    return [S.path(S.rounded_poly_path(pts, s * 0.06), fill=doc.lin([(0, "#D9B8FF"), (1, "#7440D6")]), stroke=OUT, sw=_sw(s)),
            S.path(S.rounded_poly_path(bolt, s * 0.03), fill=P.GOLD_L, stroke=OUT, sw=_sw(s) * 0.6)]


def draw_wave(doc, cx, cy, s):
    return [S.rect(cx - s * 0.62, cy - s * 0.9, s * 0.14, s * 1.8, s * 0.07, fill=P.WOOD_D, stroke=OUT, sw=_sw(s) * 0.8),
            S.path(f"M{cx - s * 0.5},{cy - s * 0.82} Q{cx},{cy - s * 1.0} {cx + s * 0.3},{cy - s * 0.74} Q{cx + s * 0.6},{cy - s * 0.5}"
                   f" {cx + s * 0.86},{cy - s * 0.66} L{cx + s * 0.86},{cy + s * 0.1} Q{cx + s * 0.6},{cy + s * 0.26} {cx + s * 0.3},{cy + s * 0.02}"
                   f" Q{cx},{cy - s * 0.24} {cx - s * 0.5},{cy - s * 0.06}Z", fill=doc.lin([(0, "#FF8A9A"), (1, "#E0304E")]), stroke=OUT, sw=_sw(s)),
            S.path(SH.star(cx + s * 0.16, cy - s * 0.38, s * 0.2), fill="#FFFFFF")]


def draw_gear(doc, cx, cy, s):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4) + 360.0 / (teeth * 8))
        r = s * (0.95 if (i % 4) in (0, 1) else 0.72)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return [S.path(S.rounded_poly_path(pts, s * 0.05), fill=doc.lin([(0, "#E6ECF5"), (1, "#9AA9BF")]), stroke=OUT, sw=_sw(s)),
            S.circle(cx, cy, s * 0.3, fill=P.NAVY_L, stroke=OUT, sw=_sw(s))]


def draw_home(doc, cx, cy, s):
    return [S.path(S.rounded_poly_path([(cx, cy - s * 0.92), (cx + s * 0.95, cy - s * 0.05), (cx + s * 0.7, cy - s * 0.05),
                                        (cx + s * 0.7, cy + s * 0.85), (cx - s * 0.7, cy + s * 0.85), (cx - s * 0.7, cy - s * 0.05),
                                        (cx - s * 0.95, cy - s * 0.05)], s * 0.1), fill=doc.lin([(0, "#FFE48A"), (1, "#F0A820")]), stroke=OUT, sw=_sw(s)),
            S.path(f"M{cx - s * 0.22},{cy + s * 0.85} V{cy + s * 0.3} Q{cx},{cy + s * 0.1} {cx + s * 0.22},{cy + s * 0.3} V{cy + s * 0.85}Z",
                   fill=P.WOOD, stroke=OUT, sw=_sw(s) * 0.8),
            S.path(S.rounded_poly_path([(cx, cy - s * 0.92), (cx + s * 0.95, cy - s * 0.05), (cx - s * 0.95, cy - s * 0.05)], s * 0.1),
                   fill="#FF6B6B", stroke=OUT, sw=_sw(s))]


def draw_up(doc, cx, cy, s):
    pts = [(cx, cy - s * 0.95), (cx + s * 0.85, cy), (cx + s * 0.35, cy), (cx + s * 0.35, cy + s * 0.9),
           (cx - s * 0.35, cy + s * 0.9), (cx - s * 0.35, cy), (cx - s * 0.85, cy)]
    return [S.path(S.rounded_poly_path(pts, s * 0.12), fill=doc.lin([(0, "#A4EE8E"), (1, "#2F9E3A")]), stroke=OUT, sw=_sw(s)),
            S.path(f"M{cx - s * 0.18},{cy - s * 0.55} L{cx - s * 0.5},{cy - s * 0.1}", stroke="#FFFFFF", sw=s * 0.1, op=0.8)]


def draw_video(doc, cx, cy, s):
    return [S.rect(cx - s * 0.92, cy - s * 0.62, s * 1.84, s * 1.24, s * 0.24, fill=doc.lin([(0, "#FF8A9A"), (1, "#E0304E")]), stroke=OUT, sw=_sw(s)),
            S.path(S.rounded_poly_path([(cx - s * 0.26, cy - s * 0.36), (cx + s * 0.42, cy), (cx - s * 0.26, cy + s * 0.36)], s * 0.08),
                   fill="#FFFFFF", stroke=OUT, sw=_sw(s) * 0.6)]


def draw_speaker(doc, cx, cy, s, waves=True):
    out = [S.path(S.rounded_poly_path([(cx - s * 0.85, cy - s * 0.3), (cx - s * 0.45, cy - s * 0.3), (cx + s * 0.05, cy - s * 0.75),
                                       (cx + s * 0.05, cy + s * 0.75), (cx - s * 0.45, cy + s * 0.3), (cx - s * 0.85, cy + s * 0.3)], s * 0.08),
                  fill=doc.lin([(0, "#8ACDFF"), (1, "#1E6CD0")]), stroke=OUT, sw=_sw(s))]
    if waves:
        for r in (0.4, 0.72):
            out.append(S.path(f"M{cx + s * 0.25},{cy - s * r} Q{cx + s * (0.25 + r * 0.8)},{cy} {cx + s * 0.25},{cy + s * r}",
                              stroke=OUT, sw=s * 0.13))
    return out


def draw_music(doc, cx, cy, s):
    fill = doc.lin([(0, "#CDA8FF"), (1, "#7440D6")])
    return [S.path(f"M{cx - s * 0.4},{cy + s * 0.5} V{cy - s * 0.62} L{cx + s * 0.7},{cy - s * 0.9} V{cy + s * 0.32}",
                   stroke=OUT, sw=s * 0.16),
            S.path(f"M{cx - s * 0.4},{cy - s * 0.62} L{cx + s * 0.7},{cy - s * 0.9} V{cy - s * 0.55} L{cx - s * 0.4},{cy - s * 0.28}Z",
                   fill=OUT),
            S.ellipse(cx - s * 0.58, cy + s * 0.56, s * 0.3, s * 0.24, fill=fill, stroke=OUT, sw=_sw(s)),
            S.ellipse(cx + s * 0.52, cy + s * 0.38, s * 0.3, s * 0.24, fill=fill, stroke=OUT, sw=_sw(s))]


def draw_vibration(doc, cx, cy, s):
    return [S.rect(cx - s * 0.36, cy - s * 0.72, s * 0.72, s * 1.44, s * 0.16, fill=doc.lin([(0, "#6D78B0"), (1, P.NAVY)]), stroke=OUT, sw=_sw(s)),
            S.rect(cx - s * 0.24, cy - s * 0.54, s * 0.48, s * 0.92, s * 0.06, fill="#9BE6FF"),
            S.circle(cx, cy + s * 0.54, s * 0.07, fill="#FFFFFF"),
            S.line([(cx - s * 0.55, cy - s * 0.36), (cx - s * 0.75, cy - s * 0.18), (cx - s * 0.55, cy), (cx - s * 0.75, cy + s * 0.18)], stroke=OUT, sw=s * 0.1),
            S.line([(cx + s * 0.55, cy - s * 0.36), (cx + s * 0.75, cy - s * 0.18), (cx + s * 0.55, cy), (cx + s * 0.75, cy + s * 0.18)], stroke=OUT, sw=s * 0.1)]


def draw_lock(doc, cx, cy, s):
    return [S.path(f"M{cx - s * 0.45},{cy - s * 0.05} V{cy - s * 0.4} A{s * 0.45},{s * 0.45} 0 0 1 {cx + s * 0.45},{cy - s * 0.4} V{cy - s * 0.05}",
                   stroke=OUT, sw=s * 0.3),
            S.path(f"M{cx - s * 0.45},{cy - s * 0.05} V{cy - s * 0.4} A{s * 0.45},{s * 0.45} 0 0 1 {cx + s * 0.45},{cy - s * 0.4} V{cy - s * 0.05}",
                   stroke=P.SILVER_D, sw=s * 0.14),
            S.rect(cx - s * 0.75, cy - s * 0.1, s * 1.5, s * 1.02, s * 0.2, fill=doc.lin([(0, "#FFE48A"), (1, "#E38F10")]), stroke=OUT, sw=_sw(s)),
            S.circle(cx, cy + s * 0.32, s * 0.14, fill=OUT),
            S.rect(cx - s * 0.06, cy + s * 0.32, s * 0.12, s * 0.3, s * 0.05, fill=OUT)]


def draw_check(doc, cx, cy, s):
    pts = f"M{cx - s * 0.7},{cy} L{cx - s * 0.2},{cy + s * 0.5} L{cx + s * 0.75},{cy - s * 0.55}"
    return [S.path(pts, stroke=OUT, sw=s * 0.42), S.path(pts, stroke="#63D35A", sw=s * 0.24)]


def draw_close(doc, cx, cy, s):
    d = f"M{cx - s * 0.55},{cy - s * 0.55} L{cx + s * 0.55},{cy + s * 0.55} M{cx + s * 0.55},{cy - s * 0.55} L{cx - s * 0.55},{cy + s * 0.55}"
    return [S.path(d, stroke=OUT, sw=s * 0.42), S.path(d, stroke="#FFFFFF", sw=s * 0.22)]


def draw_star(doc, cx, cy, s, lit=True):
    if lit:
        return [S.path(SH.star(cx, cy + s * 0.1, s * 0.98), fill=P.GOLD_DD),
                S.path(SH.star(cx, cy, s * 0.98), fill=doc.lin([(0, P.GOLD_L), (0.6, P.GOLD), (1, P.GOLD_D)]), stroke=OUT, sw=_sw(s)),
                S.ellipse(cx - s * 0.25, cy - s * 0.3, s * 0.16, s * 0.1, fill="#FFFFFF", op=0.9)]
    return [S.path(SH.star(cx, cy, s * 0.98), fill="#5E5A7A", stroke=OUT, sw=_sw(s)),
            S.path(SH.star(cx, cy + s * 0.05, s * 0.6), fill="#49465F")]


def draw_play(doc, cx, cy, s):
    return [S.path(S.rounded_poly_path([(cx - s * 0.55, cy - s * 0.8), (cx + s * 0.85, cy), (cx - s * 0.55, cy + s * 0.8)], s * 0.16),
                   fill=doc.lin([(0, "#A4EE8E"), (1, "#2F9E3A")]), stroke=OUT, sw=_sw(s))]


def draw_trophy(doc, cx, cy, s):
    gold = doc.lin([(0, P.GOLD_L), (0.5, P.GOLD), (1, P.GOLD_D)])
    return [S.path(f"M{cx - s * 0.55},{cy - s * 0.55} Q{cx - s * 1.0},{cy - s * 0.55} {cx - s * 0.9},{cy - s * 0.2} Q{cx - s * 0.8},{cy + s * 0.08} {cx - s * 0.4},{cy + s * 0.05}",
                   stroke=OUT, sw=s * 0.12),
            S.path(f"M{cx + s * 0.55},{cy - s * 0.55} Q{cx + s * 1.0},{cy - s * 0.55} {cx + s * 0.9},{cy - s * 0.2} Q{cx + s * 0.8},{cy + s * 0.08} {cx + s * 0.4},{cy + s * 0.05}",
                   stroke=OUT, sw=s * 0.12),
            S.path(f"M{cx - s * 0.62},{cy - s * 0.8} H{cx + s * 0.62} V{cy - s * 0.3} Q{cx + s * 0.6},{cy + s * 0.34} {cx},{cy + s * 0.36}"
                   f" Q{cx - s * 0.6},{cy + s * 0.34} {cx - s * 0.62},{cy - s * 0.3}Z", fill=gold, stroke=OUT, sw=_sw(s)),
            S.rect(cx - s * 0.14, cy + s * 0.34, s * 0.28, s * 0.3, 0, fill=P.GOLD_D, stroke=OUT, sw=_sw(s) * 0.7),
            S.rect(cx - s * 0.5, cy + s * 0.62, s, s * 0.26, s * 0.08, fill=P.WOOD, stroke=OUT, sw=_sw(s)),
            S.path(SH.star(cx, cy - s * 0.3, s * 0.26), fill="#FFFFFF", op=0.9)]


def draw_document(doc, cx, cy, s):
    return [S.path(f"M{cx - s * 0.62},{cy - s * 0.9} H{cx + s * 0.3} L{cx + s * 0.66},{cy - s * 0.54} V{cy + s * 0.9} H{cx - s * 0.62}Z",
                   fill="#FFFFFF", stroke=OUT, sw=_sw(s)),
            S.path(f"M{cx - s * 0.36},{cy - s * 0.4} H{cx + s * 0.36} M{cx - s * 0.36},{cy - s * 0.08} H{cx + s * 0.36}"
                   f" M{cx - s * 0.36},{cy + s * 0.24} H{cx + s * 0.1}", stroke=P.NAVY_LL, sw=s * 0.1),
            S.path(f"M{cx + s * 0.2},{cy + s * 0.3} l{s * 0.2},{s * 0.22} l{s * 0.4},{-s * 0.5}", stroke="#2F9E3A", sw=s * 0.14)]


def draw_exit(doc, cx, cy, s):
    return [S.rect(cx - s * 0.72, cy - s * 0.9, s * 1.0, s * 1.8, s * 0.1, fill=doc.lin([(0, "#D49A62"), (1, P.WOOD_D)]), stroke=OUT, sw=_sw(s)),
            S.circle(cx + s * 0.06, cy + s * 0.05, s * 0.08, fill=P.GOLD),
            S.path(S.rounded_poly_path([(cx + s * 0.95, cy), (cx + s * 0.45, cy - s * 0.45), (cx + s * 0.45, cy - s * 0.18),
                                        (cx + s * 0.05, cy - s * 0.18), (cx + s * 0.05, cy + s * 0.18), (cx + s * 0.45, cy + s * 0.18),
                                        (cx + s * 0.45, cy + s * 0.45)], s * 0.06), fill="#FF6B6B", stroke=OUT, sw=_sw(s) * 0.8)]


def draw_combo(doc, cx, cy, s):
    out = []
    for dx, rot in ((-0.32, -35), (0.32, -35)):
        out.append(S.g([S.rect(-s * 0.5, -s * 0.26, s * 1.0, s * 0.52, s * 0.26, stroke=OUT, sw=s * 0.3),
                        S.rect(-s * 0.5, -s * 0.26, s * 1.0, s * 0.52, s * 0.26, stroke=P.GOLD, sw=s * 0.14)],
                       f"translate({cx + dx * s} {cy - dx * s * 0.7}) rotate({rot})"))
    return out


def draw_exp(doc, cx, cy, s):
    return [S.path(S.rounded_poly_path(S.ring_points(cx, cy, s * 0.95, 6, -90), s * 0.12),
                   fill=doc.lin([(0, "#9BE6FF"), (1, "#1E8FD6")]), stroke=OUT, sw=_sw(s)),
            S.path(SH.star(cx, cy + s * 0.04, s * 0.5), fill="#FFFFFF", stroke=OUT, sw=_sw(s) * 0.6)]


def draw_gift(doc, cx, cy, s):
    return [S.rect(cx - s * 0.8, cy - s * 0.2, s * 1.6, s * 1.05, s * 0.12, fill=doc.lin([(0, "#CDA8FF"), (1, "#7440D6")]), stroke=OUT, sw=_sw(s)),
            S.rect(cx - s * 0.92, cy - s * 0.5, s * 1.84, s * 0.36, s * 0.1, fill="#B07BFF", stroke=OUT, sw=_sw(s)),
            S.rect(cx - s * 0.14, cy - s * 0.5, s * 0.28, s * 1.35, 0, fill=P.GOLD, stroke=OUT, sw=_sw(s) * 0.7),
            S.path(f"M{cx},{cy - s * 0.5} Q{cx - s * 0.6},{cy - s * 1.1} {cx - s * 0.55},{cy - s * 0.5}Z", fill=P.GOLD, stroke=OUT, sw=_sw(s) * 0.7),
            S.path(f"M{cx},{cy - s * 0.5} Q{cx + s * 0.6},{cy - s * 1.1} {cx + s * 0.55},{cy - s * 0.5}Z", fill=P.GOLD, stroke=OUT, sw=_sw(s) * 0.7)]


def draw_skull(doc, cx, cy, s):
    return [S.path(f"M{cx - s * 0.75},{cy} Q{cx - s * 0.8},{cy - s * 0.85} {cx},{cy - s * 0.85} Q{cx + s * 0.8},{cy - s * 0.85} {cx + s * 0.75},{cy}"
                   f" Q{cx + s * 0.7},{cy + s * 0.35} {cx + s * 0.4},{cy + s * 0.4} V{cy + s * 0.75} H{cx - s * 0.4} V{cy + s * 0.4}"
                   f" Q{cx - s * 0.7},{cy + s * 0.35} {cx - s * 0.75},{cy}Z", fill="#FFFFFF", stroke=OUT, sw=_sw(s)),
            S.circle(cx - s * 0.32, cy - s * 0.12, s * 0.2, fill=OUT), S.circle(cx + s * 0.32, cy - s * 0.12, s * 0.2, fill=OUT),
            S.path(f"M{cx - s * 0.15},{cy + s * 0.55} V{cy + s * 0.75} M{cx + s * 0.15},{cy + s * 0.55} V{cy + s * 0.75}", stroke=OUT, sw=s * 0.08)]


ICONS = {
    "coin": draw_coin, "heart": draw_heart, "attack": draw_sword, "armor": draw_shield, "crit": draw_crit,
    "crit_damage": draw_crit_damage, "wave": draw_wave, "settings": draw_gear, "home": draw_home, "upgrade": draw_up,
    "ad_video": draw_video, "sound": draw_speaker, "music": draw_music, "vibration": draw_vibration, "lock": draw_lock,
    "check": draw_check, "close": draw_close, "play": draw_play, "trophy": draw_trophy, "privacy": draw_document,
    "exit": draw_exit, "combo": draw_combo, "exp": draw_exp, "gift": draw_gift, "skull": draw_skull,
}


def icon(fn):
    doc = S.Svg(128, 128)
    doc.add(fn(doc, 64, 64, 54))
    return doc


def star_icon(lit):
    doc = S.Svg(80, 80)
    doc.add(draw_star(doc, 40, 40, 36, lit))
    return doc


def sound_off(fn):
    """The muted look of a switch icon: the symbol greyed with a red bar."""
    doc = S.Svg(128, 128)
    doc.add(S.g(fn(doc, 64, 64, 54), op=0.45))
    doc.add(S.path("M26,26 L102,102", stroke=OUT, sw=18))
    doc.add(S.path("M26,26 L102,102", stroke="#FF5B6E", sw=9))
    return doc


# ---------------------------------------------------------------- strengths
def _combine(*fns):
    """Main symbol plus a small badge symbol in the lower right."""
    def draw(doc, cx, cy, s):
        out = fns[0](doc, cx - s * 0.08, cy - s * 0.06, s * 0.8)
        out += [S.circle(cx + s * 0.52, cy + s * 0.52, s * 0.42, fill="#FFFFFF", stroke=OUT, sw=_sw(s) * 0.8)]
        out += fns[1](doc, cx + s * 0.52, cy + s * 0.52, s * 0.3)
        return out
    return draw


def draw_bolt_bullet(doc, cx, cy, s):
    return [S.circle(cx, cy, s * 0.9, fill=doc.rad([(0, "#9BE6FF", 0.9), (1, "#46C8FF", 0)])),
            S.circle(cx, cy, s * 0.5, fill=doc.rad([(0, "#FFFFFF"), (1, "#46C8FF")]), stroke=OUT, sw=_sw(s)),
            S.path(SH.star(cx, cy + s * 0.03, s * 0.3), fill="#FFFFFF")]


def draw_target_plus(doc, cx, cy, s):
    out = []
    for (x, y) in ((-0.5, -0.35), (0.5, -0.35), (0, 0.45)):
        out.append(S.circle(cx + x * s, cy + y * s, s * 0.34, fill="#FFF3E0", stroke=OUT, sw=_sw(s)))
        out.append(S.circle(cx + x * s, cy + y * s, s * 0.12, fill="#E0304E"))
    return out


def draw_double_bullet(doc, cx, cy, s):
    return (draw_bolt_bullet(doc, cx - s * 0.35, cy + s * 0.25, s * 0.6) + draw_bolt_bullet(doc, cx + s * 0.35, cy - s * 0.25, s * 0.6))


def draw_shuriken(doc, cx, cy, s):
    pts = S.star_points(cx, cy, s * 0.95, s * 0.3, 4, -70)
    return [S.path(S.rounded_poly_path(pts, s * 0.06), fill=doc.lin([(0, "#FFFFFF"), ("1", "#FFCE2E")]), stroke=OUT, sw=_sw(s)),
            S.circle(cx, cy, s * 0.16, fill=OUT)]


def draw_bomb(doc, cx, cy, s):
    return [S.circle(cx - s * 0.08, cy + s * 0.16, s * 0.7, fill=doc.rad([(0, "#6D78B0"), (1, "#2B3468")], 0.35, 0.3, 0.8), stroke=OUT, sw=_sw(s)),
            S.path(f"M{cx + s * 0.3},{cy - s * 0.4} Q{cx + s * 0.5},{cy - s * 0.8} {cx + s * 0.78},{cy - s * 0.7}", stroke=P.WOOD, sw=s * 0.12),
            S.path(S.rounded_poly_path(S.star_points(cx + s * 0.78, cy - s * 0.72, s * 0.28, s * 0.12, 6), s * 0.02), fill="#FFB23C"),
            S.ellipse(cx - s * 0.34, cy - s * 0.1, s * 0.16, s * 0.1, fill="#FFFFFF", op=0.7)]


def draw_whirl(doc, cx, cy, s):
    out = [S.circle(cx, cy, s * 0.92, fill=doc.rad([(0, "#FFFFFF"), (1, "#7FD6FF")]), stroke=OUT, sw=_sw(s))]
    for i in range(3):
        out.append(S.g([S.path(f"M0,{-s * 0.7} A{s * 0.7},{s * 0.7} 0 0 1 {s * 0.6},{s * 0.35}", stroke="#1E8FD6", sw=s * 0.14)],
                       f"translate({cx} {cy}) rotate({i * 120})"))
    out.append(S.circle(cx, cy, s * 0.18, fill="#1E8FD6"))
    return out


def draw_missile(doc, cx, cy, s):
    body = [S.path(f"M0,{-s * 0.95} Q{s * 0.34},{-s * 0.6} {s * 0.3},{s * 0.4} H{-s * 0.3} Q{-s * 0.34},{-s * 0.6} 0,{-s * 0.95}Z",
                   fill=doc.lin([(0, "#FFFFFF"), (1, "#C5D6E8")], 0, 0, 1, 0), stroke=OUT, sw=_sw(s)),
            S.path(f"M{-s * 0.3},{s * 0.1} L{-s * 0.6},{s * 0.5} H{-s * 0.3}Z M{s * 0.3},{s * 0.1} L{s * 0.6},{s * 0.5} H{s * 0.3}Z",
                   fill="#FF5D73", stroke=OUT, sw=_sw(s) * 0.7),
            S.circle(0, -s * 0.35, s * 0.12, fill="#46C8FF", stroke=OUT, sw=_sw(s) * 0.5),
            S.path(f"M{-s * 0.2},{s * 0.44} Q0,{s * 1.05} {s * 0.2},{s * 0.44}Z", fill="#FFB23C", stroke="#E8431E", sw=_sw(s) * 0.6)]
    return [S.g(body, f"translate({cx} {cy}) rotate(40)")]


def draw_broken_shield(doc, cx, cy, s):
    out = draw_shield(doc, cx, cy, s)
    out.append(S.path(f"M{cx + s * 0.05},{cy - s * 0.95} L{cx - s * 0.12},{cy - s * 0.3} L{cx + s * 0.14},{cy + s * 0.1} L{cx - s * 0.05},{cy + s * 0.95}",
                      stroke="#FFFFFF", sw=s * 0.2))
    out.append(S.path(f"M{cx + s * 0.05},{cy - s * 0.95} L{cx - s * 0.12},{cy - s * 0.3} L{cx + s * 0.14},{cy + s * 0.1} L{cx - s * 0.05},{cy + s * 0.95}",
                      stroke=OUT, sw=s * 0.07))
    return out


def draw_far_hit(doc, cx, cy, s):
    return (draw_crit(doc, cx + s * 0.2, cy - s * 0.2, s * 0.75) +
            [S.path(f"M{cx - s * 0.9},{cy + s * 0.8} L{cx - s * 0.25},{cy + s * 0.15}", stroke=OUT, sw=s * 0.16),
             S.path(f"M{cx - s * 0.9},{cy + s * 0.8} L{cx - s * 0.25},{cy + s * 0.15}", stroke="#FFFFFF", sw=s * 0.07)])


def draw_heal(doc, cx, cy, s):
    return draw_heart(doc, cx, cy, s) + [S.path(f"M{cx},{cy - s * 0.32} V{cy + s * 0.32} M{cx - s * 0.32},{cy} H{cx + s * 0.32}", stroke="#FFFFFF", sw=s * 0.16)]


def draw_coin_pile(doc, cx, cy, s):
    return draw_coin(doc, cx - s * 0.3, cy + s * 0.2, s * 0.6) + draw_coin(doc, cx + s * 0.32, cy - s * 0.22, s * 0.6)


def _up(doc, cx, cy, s):
    return draw_up(doc, cx, cy, s)


STRENGTHS = {  # strength id -> (symbol, badge colour)
    1: (draw_coin_pile, "yellow"),
    2: (draw_heal, "green"),
    3: (_combine(draw_sword, _up), "red"),
    4: (_combine(draw_shield, _up), "blue"),
    5: (_combine(draw_crit, _up), "yellow"),
    6: (_combine(draw_crit_damage, _up), "purple"),
    7: (draw_bolt_bullet, "blue"),
    8: (_combine(draw_bolt_bullet, draw_crit), "yellow"),
    9: (draw_far_hit, "red"),
    10: (draw_target_plus, "red"),
    11: (draw_double_bullet, "blue"),
    12: (draw_shuriken, "yellow"),
    13: (draw_bomb, "red"),
    14: (draw_whirl, "blue"),
    15: (draw_missile, "purple"),
    16: (draw_broken_shield, "purple"),
    17: (_combine(draw_bolt_bullet, draw_crit_damage), "purple"),
    18: (draw_skull, "red"),
    19: (_combine(draw_shield, draw_combo), "green"),
}


def badge(fn, color):
    """A strength icon: rounded square in the badge colour with the symbol."""
    c = P.BUTTONS[color]
    doc = S.Svg(160, 160)
    doc.add(S.rect(8, 14, 144, 140, 34, fill=c["dark"]))
    doc.add(S.rect(8, 6, 144, 140, 34, fill=doc.lin([(0, c["light"]), (1, c["base"])]), stroke=OUT, sw=5))
    doc.add(S.rect(20, 16, 120, 50, 24, fill="#FFFFFF", op=0.25))
    doc.add(S.circle(80, 76, 54, fill="#FFFFFF", op=0.35))
    doc.add(fn(doc, 80, 76, 48))
    return doc


UPGRADES = {"attack": draw_sword, "armor": draw_shield, "health": draw_heart}
TIER = {1: ("#CD8A56", "#F2C29A", "#8A5230"), 2: ("#B9C6D6", "#F0F5FA", "#6F7F94"), 3: ("#FFC533", "#FFF0A0", "#C98A12")}


def upgrade_icon(kind, tier):
    """Upgrade row icon: the attribute in a bronze, silver or gold medallion."""
    base, light, dark = TIER[tier]
    doc = S.Svg(140, 140)
    doc.add(S.circle(70, 76, 62, fill=dark))
    doc.add(S.circle(70, 70, 62, fill=doc.lin([(0, light), (1, base)]), stroke=OUT, sw=5))
    doc.add(S.circle(70, 70, 48, fill=P.NAVY_L, stroke=dark, sw=5))
    doc.add(UPGRADES[kind](doc, 70, 70, 38))
    for i in range(tier):
        x = 70 + (i - (tier - 1) / 2) * 22
        doc.add(S.path(SH.star(x, 126, 10), fill=P.GOLD, stroke=OUT, sw=2.5))
    return doc


def generate(out):
    names = []
    for name, fn in ICONS.items():
        names.append(icon(fn).save(out, f"icon/{name}"))
    for name in ("sound", "music", "vibration"):
        names.append(sound_off(ICONS[name]).save(out, f"icon/{name}_off"))
    names.append(star_icon(False).save(out, "icon/star_empty"))
    names.append(star_icon(True).save(out, "icon/star_lit"))
    for sid, (fn, color) in STRENGTHS.items():
        names.append(badge(fn, color).save(out, f"icon/skill_{sid}"))
    for kind in UPGRADES:
        for tier in TIER:
            names.append(upgrade_icon(kind, tier).save(out, f"icon/upgrade_{kind}_{tier}"))
    return names
