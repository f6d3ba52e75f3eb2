"""Screen art on the 1080 x 1920 reference canvas: panels, buttons, bars, cards, ribbons."""

from . import effects as FX
from . import icons as IC
from . import palette as P
from . import shapes as SH
from . import svg as S

OUT = P.INK


def panel(w, h, dark=False):
    doc = S.Svg(w, h)
    r = min(60, h * 0.2)
    if dark:
        doc.add(S.rect(0, 6, w, h - 6, r, fill=P.SHADOW, op=0.35))
        doc.add(S.rect(0, 0, w, h - 6, r, fill=P.NAVY_D, op=0.85, stroke="#5B6AB0", sw=4))
        doc.add(S.rect(10, 8, w - 20, (h - 6) * 0.42, r * 0.8, fill="#FFFFFF", op=0.06))
        return doc
    doc.add(S.rect(0, 14, w, h - 14, r, fill=P.SHADOW, op=0.3))
    doc.add(S.rect(0, 0, w, h - 14, r, fill=P.WOOD_D))
    doc.add(S.rect(8, 6, w - 16, h - 30, r * 0.9, fill=doc.lin([(0, "#E6A776"), (1, P.WOOD)])))
    doc.add(S.rect(26, 24, w - 52, h - 66, r * 0.7, fill=P.CREAM_D))
    doc.add(S.rect(30, 28, w - 60, h - 78, r * 0.65, fill=doc.lin([(0, "#FFFBF2"), (1, P.CREAM)])))
    for x, y in ((22, 20), (w - 22, 20), (22, h - 36), (w - 22, h - 36)):
        doc.add(S.circle(x, y, 10, fill=P.GOLD, stroke=P.GOLD_DD, sw=3))
    return doc


def tooltip(w, h):
    """Bubble of the upgrade purchase panel, pointer at the bottom centre."""
    doc = S.Svg(w, h + 40)
    d = (f"M40,0 H{w - 40} Q{w},0 {w},40 V{h - 40} Q{w},{h} {w - 40},{h} H{w / 2 + 34} L{w / 2},{h + 36}"
         f" L{w / 2 - 34},{h} H40 Q0,{h} 0,{h - 40} V40 Q0,0 40,0Z")
    doc.add(S.path(d, fill=doc.lin([(0, "#FFFBF2"), (1, P.CREAM)]), stroke=P.WOOD_D, sw=8))
    doc.add(S.rect(20, 16, w - 40, h * 0.3, 24, fill="#FFFFFF", op=0.5))
    return doc


def button(color, w, h):
    c = P.BUTTONS[color]
    doc = S.Svg(w, h)
    r = h * 0.36
    doc.add(S.rect(2, 10, w - 4, h - 12, r, fill=c["dark"], stroke=OUT, sw=5))
    doc.add(S.rect(2, 2, w - 4, h - 16, r, fill=doc.lin([(0, c["light"]), (0.55, c["base"]), (1, c["base"])]), stroke=OUT, sw=5))
    doc.add(S.rect(16, 10, w - 32, (h - 16) * 0.38, r * 0.6, fill="#FFFFFF", op=0.35))
    doc.add(S.circle(24 + h * 0.06, 16 + h * 0.05, h * 0.06, fill="#FFFFFF", op=0.8))
    return doc


def round_button(color, d=140, symbol=None):
    c = P.BUTTONS[color]
    doc = S.Svg(d, d)
    r = d / 2 - 4
    doc.add(S.circle(d / 2, d / 2 + 5, r, fill=c["dark"], stroke=OUT, sw=5))
    doc.add(S.circle(d / 2, d / 2 - 2, r - 2, fill=doc.lin([(0, c["light"]), (1, c["base"])]), stroke=OUT, sw=5))
    doc.add(S.ellipse(d / 2, d * 0.3, r * 0.62, r * 0.3, fill="#FFFFFF", op=0.3))
    if symbol:
        doc.add(symbol(doc, d / 2, d / 2 - 2, r * 0.58))
    return doc


def bar_frame(w, h):
    doc = S.Svg(w, h)
    doc.add(S.rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill=P.NAVY_D, stroke=OUT, sw=4))
    doc.add(S.rect(7, 7, w - 14, h - 14, (h - 14) / 2, fill="#141838"))
    return doc


def bar_fill(w, h, c):
    doc = S.Svg(w, h)
    doc.add(S.rect(0, 0, w, h, h / 2, fill=doc.lin([(0, c["light"]), (0.5, c["base"]), (1, c["dark"])])))
    doc.add(S.rect(h * 0.3, h * 0.14, w - h * 0.6, h * 0.26, h * 0.13, fill="#FFFFFF", op=0.45))
    return doc


def bar_light(w, h):
    doc = S.Svg(w, h)
    doc.add(S.ellipse(w / 2, h / 2, w / 2, h / 2, fill=doc.rad([(0, "#FFFFFF", 1), (1, "#FFFFFF", 0)])))
    return doc


def toggle(on):
    doc = S.Svg(200, 100)
    c = P.OK if on else P.GREY
    doc.add(S.rect(4, 10, 192, 84, 42, fill=c["dark"], stroke=OUT, sw=5))
    doc.add(S.rect(4, 4, 192, 84, 42, fill=doc.lin([(0, c["light"]), (1, c["base"])]), stroke=OUT, sw=5))
    x = 150 if on else 50
    doc.add(S.circle(x, 50, 36, fill=P.SHADOW, op=0.25))
    doc.add(S.circle(x, 45, 36, fill=doc.lin([(0, "#FFFFFF"), (1, "#E4E2EE")]), stroke=OUT, sw=5))
    if on:
        doc.add(IC.draw_check(doc, 54, 46, 26))
    else:
        doc.add(IC.draw_close(doc, 146, 46, 22))
    return doc


def rank_card(rank):
    """Card background of a strength, by rarity: 300 x 460."""
    c = P.RANKS[rank]
    w, h = 300, 460
    doc = S.Svg(w, h)
    doc.add(S.rect(0, 12, w, h - 12, 36, fill=P.SHADOW, op=0.35))
    doc.add(S.rect(0, 0, w, h - 12, 36, fill=c["dark"], stroke=OUT, sw=6))
    doc.add(S.rect(10, 10, w - 20, h - 32, 28, fill=doc.lin([(0, c["light"]), (0.45, c["base"]), (1, c["dark"])])))
    doc.add(S.path(f"M10,110 Q{w / 2},70 {w - 10},110 V{h - 50} Q{w - 10},{h - 22} {w - 38},{h - 22} H38 Q10,{h - 22} 10,{h - 50}Z",
                   fill="#FFFFFF", op=0.18))
    doc.add(S.circle(w / 2, 170, 92, fill=doc.rad([(0, "#FFFFFF", 0.85), (1, "#FFFFFF", 0)])))
    doc.add(S.rect(24, 300, w - 48, 124, 20, fill=P.SHADOW, op=0.22))
    gems = rank
    for i in range(gems):
        x = w / 2 + (i - (gems - 1) / 2) * 34
        doc.add(S.path(SH.gem(x, 34, 13), fill=c["gem"], stroke=OUT, sw=3))
    return doc


def card_selected():
    doc = S.Svg(340, 500)
    doc.add(S.rect(6, 6, 328, 488, 44, stroke="#FFF3A0", sw=12, op=0.6))
    doc.add(S.rect(12, 12, 316, 476, 40, stroke="#FFFFFF", sw=6))
    for (x, y) in ((30, 30), (310, 30), (310, 470), (30, 470)):
        doc.add(FX.sparkle(x, y, 18))
    return doc


def ribbon(w, h, color):
    c = P.BUTTONS[color]
    doc = S.Svg(w, h)
    t = h * 0.18
    doc.add(S.path(f"M0,{t + 20} H{w * 0.16} V{h - 10} H0 L{w * 0.06},{(t + h) / 2 + 5}Z", fill=c["dark"], stroke=OUT, sw=5))
    doc.add(S.path(f"M{w},{t + 20} H{w * 0.84} V{h - 10} H{w} L{w * 0.94},{(t + h) / 2 + 5}Z", fill=c["dark"], stroke=OUT, sw=5))
    doc.add(S.path(f"M{w * 0.1},{t} Q{w / 2},{t - 30} {w * 0.9},{t} V{h - 30} Q{w / 2},{h - 60} {w * 0.1},{h - 30}Z",
                   fill=doc.lin([(0, c["light"]), (1, c["base"])]), stroke=OUT, sw=6))
    doc.add(S.path(f"M{w * 0.14},{t + 14} Q{w / 2},{t - 12} {w * 0.86},{t + 14}", stroke="#FFFFFF", sw=8, op=0.5))
    return doc


def banner_header(symbol, color):
    """Header art of the skip and revival dialogs: ribbon plus a big symbol."""
    doc = S.Svg(760, 340)
    rib = ribbon(760, 180, color)
    doc.defs.extend(d.replace('id="l', 'id="rbl') for d in rib.defs)
    doc.add(FX.rays(380, 120, 70, 170, 14, 10, 0, fill="#FFFFFF", op=0.35))
    doc.add(S.g([b.replace("url(#l", "url(#rbl") for b in rib.body], "translate(0 150)"))
    doc.add(symbol(doc, 380, 110, 96))
    return doc


def draw_fast_forward(doc, cx, cy, s):
    out = []
    for dx in (-0.42, 0.42):
        pts = [(cx + (dx - 0.45) * s, cy - 0.7 * s), (cx + (dx + 0.5) * s, cy), (cx + (dx - 0.45) * s, cy + 0.7 * s)]
        out.append(S.path(S.rounded_poly_path(pts, s * 0.12), fill=doc.lin([(0, "#8ACDFF"), (1, "#1E6CD0")]), stroke=OUT, sw=8))
    return out


def draw_winged_heart(doc, cx, cy, s):
    out = []
    for sign in (-1, 1):
        out.append(S.path(f"M{cx + sign * s * 0.5},{cy - s * 0.2} Q{cx + sign * s * 1.3},{cy - s * 0.9} {cx + sign * s * 1.5},{cy - s * 0.3}"
                          f" Q{cx + sign * s * 1.2},{cy - s * 0.2} {cx + sign * s * 1.3},{cy + s * 0.1} Q{cx + sign * s * 1.0},{cy} {cx + sign * s * 1.0},{cy + s * 0.3}"
                          f" Q{cx + sign * s * 0.8},{cy + s * 0.2} {cx + sign * s * 0.5},{cy + s * 0.3}Z", fill="#FFFFFF", stroke=OUT, sw=6))
    return out + IC.draw_heart(doc, cx, cy, s * 0.8)


def finger():
    """Tutorial hand pointing down-left at the board."""
    doc = S.Svg(180, 220)
    hand = doc.lin([(0, "#FFE7D1"), (1, P.SKIN_D)])
    doc.add(S.circle(46, 40, 34, fill=doc.rad([(0, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)])))
    doc.add(S.circle(46, 40, 22, stroke="#FFFFFF", sw=5, op=0.9))
    parts = [S.path("M58,52 Q46,40 56,30 Q66,24 74,34 L104,78 Q112,70 124,76 Q134,70 144,78 Q156,76 162,90"
                    " Q172,128 156,160 Q146,190 112,196 Q82,198 70,176 L44,124 Q38,110 50,106 Q60,104 68,116 L76,126 Z",
                    fill=hand, stroke=OUT, sw=6),
             S.path("M104,78 L118,104 M124,76 L134,100 M144,78 L150,98", stroke=OUT, sw=4),
             S.path("M62,38 Q66,34 70,38", stroke="#FFFFFF", sw=4, op=0.9),
             S.path("M96,182 Q120,186 142,170", stroke=P.SKIN_D, sw=5, op=0.8)]
    doc.add(parts)
    doc.add(S.rect(92, 186, 70, 30, 12, fill="#3FA2FF", stroke=OUT, sw=6))
    return doc


def upgrade_row(w=860, h=200):
    doc = S.Svg(w, h)
    doc.add(S.rect(0, 10, w, h - 10, 44, fill=P.SHADOW, op=0.3))
    doc.add(S.rect(0, 0, w, h - 10, 44, fill=P.WOOD_D))
    doc.add(S.rect(6, 6, w - 12, h - 22, 40, fill=doc.lin([(0, "#FFFBF2"), (1, P.CREAM_D)])))
    doc.add(S.circle(110, (h - 10) / 2, 74, fill=P.CREAM_DD, op=0.5))
    return doc


def row_selected(w=880, h=220):
    doc = S.Svg(w, h)
    doc.add(S.rect(6, 6, w - 12, h - 12, 52, stroke="#FFF3A0", sw=12, op=0.6))
    doc.add(S.rect(10, 10, w - 20, h - 20, 50, stroke=P.GOLD, sw=8))
    return doc


def upgrade_line(active):
    doc = S.Svg(40, 160)
    if active:
        doc.add(S.rect(8, 0, 24, 160, 12, fill=P.GOLD_D, stroke=OUT, sw=4))
        doc.add(S.rect(13, 4, 8, 152, 4, fill=P.GOLD_L))
    else:
        doc.add(S.rect(8, 0, 24, 160, 12, fill="#6E6A86", stroke=OUT, sw=4))
        doc.add(S.rect(13, 4, 8, 152, 4, fill="#8F8BA6"))
    return doc


def pill(w=320, h=96):
    doc = S.Svg(w, h)
    doc.add(S.rect(2, 6, w - 4, h - 8, (h - 8) / 2, fill=P.SHADOW, op=0.35))
    doc.add(S.rect(2, 2, w - 4, h - 8, (h - 8) / 2, fill=P.NAVY_D, op=0.9, stroke="#5B6AB0", sw=4))
    return doc


def hp_frame(w=110, h=22):
    doc = S.Svg(w, h)
    doc.add(S.rect(1.5, 1.5, w - 3, h - 3, (h - 3) / 2, fill="#1B1430", stroke=OUT, sw=3))
    return doc


def hp_fill(w, h, color):
    doc = S.Svg(w, h)
    doc.add(S.rect(0, 0, w, h, h / 2, fill=doc.lin([(0, color["light"]), (1, color["dark"])])))
    doc.add(S.rect(h * 0.4, h * 0.15, w - h * 0.8, h * 0.3, h * 0.15, fill="#FFFFFF", op=0.4))
    return doc


def dim():
    doc = S.Svg(64, 64)
    doc.add(S.rect(0, 0, 64, 64, 0, fill="#120C22", op=0.6))
    return doc


def tutorial_card():
    """Tutorial illustration: drag a chain of one colour from the hero."""
    from . import board
    w, h = 820, 560
    doc = S.Svg(w, h)
    doc.add(S.rect(0, 0, w, h, 40, fill=P.NAVY, stroke=P.NAVY_D, sw=6))
    colors = [["Red", "Blue", "Red", "Green", "Yellow"], ["Blue", "Red", "Yellow", "Red", "Purple"],
              ["Green", "Purple", "Blue", "Red", "Blue"], ["Yellow", "Green", "hero", "Green", "Red"]]
    cell = 110
    ox, oy = (w - 5 * cell) / 2, 50
    for r, row in enumerate(colors):
        for c, name in enumerate(row):
            x, y = ox + c * cell, oy + r * cell
            doc.add(S.rect(x + 4, y + 4, cell - 8, cell - 8, 18, fill=P.NAVY_L))
            if name == "hero":
                continue
            b = board.brick(name)
            prefix = f"t{r}{c}"
            doc.defs.extend(d.replace('id="l', f'id="{prefix}l').replace('id="r', f'id="{prefix}r') for d in b.defs)
            body = [e.replace("url(#l", f"url(#{prefix}l").replace("url(#r", f"url(#{prefix}r") for e in b.body]
            op = 1.0 if name == "Red" or (r, c) == (3, 2) else 0.45
            doc.add(S.g(body, f"translate({x + 5} {y + 5}) scale(1)", op=op))
    from . import actors
    hero = actors.hero("idle")
    doc.defs.extend(d.replace('id="l', 'id="hl').replace('id="r', 'id="hr') for d in hero.defs)
    doc.add(S.g([e.replace("url(#l", "url(#hl").replace("url(#r", "url(#hr") for e in hero.body],
                f"translate({ox + 2 * cell + 5} {oy + 3 * cell - 10})"))
    chain = [(3, 2), (2, 3), (1, 3), (0, 2), (1, 1), (0, 0)]
    pts = [(ox + c * cell + cell / 2, oy + r * cell + cell / 2) for (r, c) in chain]
    doc.add(S.line(pts, stroke=OUT, sw=22))
    doc.add(S.line(pts, stroke="#FFF3A0", sw=12))
    for (x, y) in pts[1:]:
        doc.add(S.circle(x, y, 13, fill="#FFFFFF", stroke=P.GOLD, sw=5))
    fx, fy = pts[-1]
    f = finger()
    doc.defs.extend(d.replace('id="l', 'id="fl').replace('id="r', 'id="fr') for d in f.defs)
    doc.add(S.g([e.replace("url(#l", "url(#fl").replace("url(#r", "url(#fr") for e in f.body], f"translate({fx - 46} {fy - 40}) scale(0.8)"))
    return doc


def generate(out):
    names = []
    names.append(panel(920, 1240).save(out, "ui/panel_large"))
    names.append(panel(860, 760).save(out, "ui/panel_medium"))
    names.append(panel(700, 480).save(out, "ui/panel_small"))
    names.append(panel(1000, 180, dark=True).save(out, "ui/panel_hud"))
    names.append(panel(440, 150, dark=True).save(out, "ui/panel_combo"))
    names.append(tooltip(560, 320).save(out, "ui/panel_tooltip"))
    names.append(pill().save(out, "ui/pill"))
    names.append(dim().save(out, "ui/dim"))
    for color in P.BUTTONS:
        names.append(button(color, 480, 170).save(out, f"ui/btn_{color}_large"))
        names.append(button(color, 340, 130).save(out, f"ui/btn_{color}_medium"))
    for color in ("blue", "yellow", "green", "red", "purple"):
        names.append(round_button(color).save(out, f"ui/btn_round_{color}"))
    names.append(round_button("red", 110, IC.draw_close).save(out, "ui/btn_close"))
    names.append(bar_frame(660, 64).save(out, "ui/bar_frame"))
    names.append(bar_fill(640, 44, P.HP).save(out, "ui/bar_fill_hp"))
    names.append(bar_fill(640, 44, P.EXP).save(out, "ui/bar_fill_exp"))
    names.append(bar_fill(640, 44, P.BUTTONS["yellow"]).save(out, "ui/bar_fill_load"))
    names.append(bar_fill(640, 44, P.OK).save(out, "ui/bar_fill_green"))
    names.append(bar_light(120, 44).save(out, "ui/bar_light"))
    names.append(hp_frame().save(out, "ui/hpbar_frame"))
    names.append(hp_fill(104, 16, P.HP).save(out, "ui/hpbar_fill"))
    names.append(hp_fill(104, 16, {"light": "#FFFFFF", "dark": "#FFE27A"}).save(out, "ui/hpbar_prep"))
    names.append(toggle(True).save(out, "ui/toggle_on"))
    names.append(toggle(False).save(out, "ui/toggle_off"))
    for rank in P.RANKS:
        names.append(rank_card(rank).save(out, f"bgRank_{rank}"))
    names.append(card_selected().save(out, "ui/card_selected"))
    names.append(ribbon(760, 180, "red").save(out, "ui/ribbon_red"))
    names.append(ribbon(760, 180, "blue").save(out, "ui/ribbon_blue"))
    names.append(ribbon(760, 180, "green").save(out, "ui/ribbon_green"))
    names.append(banner_header(IC.draw_trophy, "red").save(out, "ui/header_result"))
    names.append(banner_header(draw_fast_forward, "blue").save(out, "ui/header_skip"))
    names.append(banner_header(draw_winged_heart, "green").save(out, "ui/header_relive"))
    names.append(banner_header(IC.draw_up, "purple").save(out, "ui/header_levelup"))
    names.append(finger().save(out, "ui/finger"))
    names.append(upgrade_row().save(out, "ui/upgrade_row"))
    names.append(row_selected().save(out, "ui/upgrade_row_selected"))
    names.append(upgrade_line(False).save(out, "ui/upgrade_line"))
    names.append(upgrade_line(True).save(out, "ui/upgrade_line_active"))
    names.append(tutorial_card().save(out, "ui/tutorial_card"))
    return names
