"""The hero, the six monsters and the boss, each in the poses the animators show.

Every actor is drawn in a local frame whose origin is the point between its feet,
facing right (the renderer flips sprites for the other side). A pose is a small
set of numbers (lean, bob, limb angles) plus face and extras, so all poses of an
actor share one drawing.
"""

from . import palette as P
from . import svg as S

OUT = P.INK
SW = 3.5

POSES = {
    "idle": dict(lean=0, bob=0, legs=(0, 0), arm=0, barm=0, eyes="open", mouth="smile", squash=1.0),
    "walk": dict(lean=7, bob=-4, legs=(-24, 20), arm=-18, barm=18, eyes="open", mouth="smile", squash=1.04, dust=True),
    "attack": dict(lean=14, bob=-1, legs=(-18, 26), arm=95, barm=-10, eyes="angry", mouth="open", squash=0.96, swoosh=True),
    "hit": dict(lean=-16, bob=1, legs=(14, -10), arm=55, barm=-40, eyes="hurt", mouth="o", squash=0.92, stars=True),
    "dead": dict(lean=0, bob=0, legs=(8, -8), arm=60, barm=40, eyes="x", mouth="flat", squash=1.0, fallen=True),
    # the hero's extra stances: charging (finger on the board) and the skill spin
    "hold": dict(lean=-4, bob=-2, legs=(-12, 14), arm=-35, barm=10, eyes="angry", mouth="grit", squash=1.0, aura=True),
    "skill": dict(lean=10, bob=-6, legs=(-20, 24), arm=120, barm=-40, eyes="angry", mouth="open", squash=1.0, spin=True),
}
MONSTER_POSES = ["idle", "walk", "attack", "hit", "dead"]
HERO_POSES = MONSTER_POSES + ["hold", "skill"]


# ---------------------------------------------------------------- face parts
def eyes(kind, pts, r=4.2, color=OUT):
    out = []
    for (x, y) in pts:
        if kind == "open":
            out += [S.ellipse(x, y, r * 0.85, r * 1.15, fill=color), S.circle(x + r * 0.3, y - r * 0.45, r * 0.38, fill=P.WHITE)]
        elif kind == "angry":
            out += [S.ellipse(x, y + 1, r * 0.85, r * 0.95, fill=color), S.circle(x + r * 0.3, y - r * 0.1, r * 0.3, fill=P.WHITE),
                    S.line([(x - r * 1.2, y - r * 1.6), (x + r * 1.1, y - r * 0.9)], stroke=color, sw=2.6)]
        elif kind == "hurt":
            out.append(S.line([(x - r, y - r), (x + r * 0.6, y), (x - r, y + r)], stroke=color, sw=2.6))
        elif kind == "x":
            out += [S.line([(x - r, y - r), (x + r, y + r)], stroke=color, sw=2.6),
                    S.line([(x - r, y + r), (x + r, y - r)], stroke=color, sw=2.6)]
        elif kind == "glow":
            out += [S.circle(x, y, r * 1.25, fill="#FFF6A0"), S.circle(x, y, r * 0.6, fill="#FFFFFF")]
    return out


def mouth(kind, x, y, w=7, color=OUT):
    if kind == "smile":
        return S.path(f"M{x - w / 2},{y} Q{x},{y + w * 0.7} {x + w / 2},{y}", stroke=color, sw=2.4)
    if kind == "open":
        return S.path(f"M{x - w / 2},{y - 1} Q{x},{y + w * 1.2} {x + w / 2},{y - 1}Z", fill="#8C2F45", stroke=color, sw=2.2)
    if kind == "o":
        return S.ellipse(x, y + 1.5, w * 0.32, w * 0.42, fill="#8C2F45", stroke=color, sw=2)
    if kind == "grit":
        return S.rect(x - w / 2, y - 1.5, w, 4.5, 2, fill=P.WHITE, stroke=color, sw=2)
    return S.line([(x - w / 2, y + 1), (x + w / 2, y + 1)], stroke=color, sw=2.4)


def shadow(rx=27, ry=5.5, y=0):
    return S.ellipse(0, y, rx, ry, fill=P.SHADOW, op=0.28)


def extras(pose, top=-100, front=30, size=1.0):
    """Motion marks drawn around an actor: dust, swooshes, hurt stars, aura."""
    out = []
    if pose.get("dust"):
        for i, (x, y, r) in enumerate(((-30, -4, 6), (-40, -8, 4.5), (-22, -10, 3.5))):
            out.append(S.circle(x * size, y, r * size, fill="#F3E6D2", stroke="#C9B59A", sw=1.5, op=0.9))
    if pose.get("swoosh"):
        r = 42 * size
        out.append(S.path(f"M{front * 0.3},{top * 0.85} A{r},{r} 0 0 1 {front + 14 * size},{top * 0.25}"
                          f" L{front + 6 * size},{top * 0.22} A{r * 0.8},{r * 0.8} 0 0 0 {front * 0.3},{top * 0.72}Z",
                          fill="#FFFFFF", op=0.85, stroke="#BFE7FF", sw=2))
    if pose.get("stars"):
        for (x, y, s) in ((front * 0.8, top * 0.95, 7), (front * 1.1, top * 0.7, 5), (-front * 0.6, top * 1.0, 5.5)):
            out.append(S.path(S.rounded_poly_path(S.star_points(x, y, s * size, s * 0.45 * size), 1.2),
                              fill="#FFE45C", stroke=OUT, sw=1.8))
    if pose.get("aura"):
        out.insert(0, S.ellipse(0, top * 0.5, 40 * size, 58 * size, fill="#9FE0FF", op=0.28))
        out.insert(0, S.ellipse(0, -2, 34 * size, 8 * size, fill="#7FD6FF", op=0.45))
    if pose.get("spin"):
        for k, op in ((1.0, 0.7), (0.75, 0.45)):
            out.insert(0, S.ellipse(0, top * 0.45, 46 * size * k, 14 * size * k, stroke="#FFFFFF", sw=4, op=op))
    return out


def posed(parts_fn, pose, canvas, anchor, fallen_shift, scale=1.0, shadow_rx=27, top=-100, front=30, dead="fall"):
    """Places an actor drawing into its canvas for a pose (fallen poses lie on their back)."""
    body = parts_fn(pose)
    ax, ay = anchor
    items = []
    if pose.get("fallen") and dead == "squash":
        items.append(S.g([shadow(shadow_rx * 1.4, 6)], f"translate({ax} {ay})"))
        items.append(S.g(body, f"translate({ax} {ay}) scale(1.35 0.5)"))
        return items
    if pose.get("fallen"):
        if dead == "fade":
            body = [S.g(body, op=0.75)]
        fx, fy = fallen_shift
        items.append(S.g([shadow(shadow_rx * 1.5 * scale, 6 * scale)], f"translate({ax} {ay})"))
        items.append(S.g(body, f"translate({ax + fx} {ay + fy}) rotate(-90) scale({scale * 0.86})"))
        return items
    items.append(S.g([shadow(shadow_rx * scale, 5.5 * scale)], f"translate({ax} {ay})"))
    under = [e for e in extras(pose, top, front, 1.0) if 'opacity="0.28"' in e or 'opacity="0.45"' in e]
    over = [e for e in extras(pose, top, front, 1.0) if e not in under]
    items.append(S.g(under + body + over, f"translate({ax} {ay}) scale({scale})"))
    return items


def upper(pose, pivot_y, parts):
    """Rotates and bobs the upper body about the hip."""
    return S.g(parts, f"translate(0 {pose['bob']}) rotate({pose['lean']} 0 {pivot_y})")


# ---------------------------------------------------------------- the hero
def hero_parts(doc):
    blue = doc.lin([(0, "#5DB8FF"), (1, "#2A74D6")])
    helm = doc.lin([(0, "#F4F8FF"), (1, "#9FB3CC")])
    blade = doc.lin([(0, "#FFFFFF"), (1, "#C5D6E8")], 0, 0, 1, 0)
    shield = doc.rad([(0, "#FF8A8A"), (1, "#E0445C")], 0.4, 0.35, 0.7)

    def draw(pose):
        hip = -28
        l1, l2 = pose["legs"]
        legs = [S.g([S.rect(-5, hip, 10, 22, 4, fill="#3E4A7A", stroke=OUT, sw=SW),
                     S.path(f"M-7,{hip + 18} h13 q6,0 6,6 v3 h-19Z", fill="#8A5230", stroke=OUT, sw=SW)],
                    f"rotate({a} 0 {hip}) translate({dx} 0)") for a, dx in ((l1, -6), (l2, 7))]
        back_arm = S.g([S.rect(-4, 0, 8, 16, 4, fill=P.SKIN, stroke=OUT, sw=3),
                        S.circle(-4, 20, 14, fill=shield, stroke=OUT, sw=SW),
                        S.circle(-4, 20, 9, fill="none", stroke=P.GOLD, sw=3),
                        S.path(S.rounded_poly_path(S.star_points(-4, 20, 6, 2.8), 1), fill=P.GOLD_L)],
                       f"translate(-13 -50) rotate({pose['barm']} 0 0)")
        sword = [S.rect(-3, -42, 6, 34, 3, fill=blade, stroke=OUT, sw=3),
                 S.rect(-9, -10, 18, 5, 2.5, fill=P.GOLD, stroke=OUT, sw=2.6),
                 S.rect(-2.5, -5, 5, 9, 2, fill="#8A5230", stroke=OUT, sw=2.4)]
        front_arm = S.g([S.g(sword, "translate(0 16) rotate(55)"),
                         S.rect(-4, 0, 8, 16, 4, fill=P.SKIN, stroke=OUT, sw=3),
                         S.circle(0, 17, 5, fill=P.SKIN, stroke=OUT, sw=3)],
                        f"translate(12 -50) rotate({pose['arm'] - 20} 0 0)")
        torso = [S.path("M-16,-54 h32 q3,0 3,4 l2,22 q0,4 -4,4 h-34 q-4,0 -4,-4 l2,-22 q0,-4 3,-4Z", fill=blue, stroke=OUT, sw=SW),
                 S.rect(-19, -34, 38, 6, 2, fill="#8A5230", stroke=OUT, sw=2.6),
                 S.rect(-4, -35, 8, 8, 2, fill=P.GOLD, stroke=OUT, sw=2.2),
                 S.path("M-6,-54 L0,-46 L6,-54", stroke="#BFE3FF", sw=2.5)]
        hx, hy = 3, -74
        head = [S.circle(hx, hy, 23, fill=P.SKIN, stroke=OUT, sw=SW),
                S.path(f"M{hx - 23},{hy + 2} Q{hx - 24},{hy - 27} {hx},{hy - 26} Q{hx + 24},{hy - 27} {hx + 24},{hy - 2}"
                       f" L{hx + 25},{hy - 4} Q{hx + 10},{hy - 9} {hx - 2},{hy - 8} Q{hx - 16},{hy - 8} {hx - 16},{hy + 4} Z",
                       fill=helm, stroke=OUT, sw=SW),
                S.path(f"M{hx - 2},{hy - 25} Q{hx - 10},{hy - 44} {hx - 30},{hy - 36} Q{hx - 18},{hy - 30} {hx - 12},{hy - 22}Z",
                       fill="#FF5D73", stroke=OUT, sw=3),
                S.rect(hx - 3, hy - 31, 8, 8, 3, fill=P.GOLD, stroke=OUT, sw=2.4),
                S.ellipse(hx + 14, hy + 8, 4.5, 3, fill=P.BLUSH, op=0.8),
                S.ellipse(hx - 5, hy + 8, 4, 3, fill=P.BLUSH, op=0.8)]
        head += eyes(pose["eyes"], [(hx + 1, hy + 1), (hx + 13, hy + 1)], 3.8)
        head.append(mouth(pose["mouth"], hx + 8, hy + 11, 7))
        return legs + [upper(pose, hip, [back_arm, *torso, *head, front_arm])]
    return draw


def hero(pose_name):
    doc = S.Svg(100, 120)
    pose = POSES[pose_name]
    doc.add(posed(hero_parts(doc), pose, (100, 120), (48, 114), (44, -20), top=-100, front=32))
    return doc


# ---------------------------------------------------------------- monsters
def slime_parts(doc):  # 1001: a bouncy teal jelly that butts the hero
    body = doc.rad([(0, "#B8FFF2"), (0.55, "#4FD8C4"), (1, "#23A99B")], 0.4, 0.3, 0.75)

    def draw(pose):
        sq = pose["squash"] * (1.12 if pose_name_is(pose, "attack") else 1.0)
        w, h = 38 / sq ** 0.5, 52 * sq
        lean = pose["lean"] * 0.8
        blob = (f"M{-w},-6 Q{-w - 2},{-h} 0,{-h} Q{w + 2},{-h} {w},-6 Q{w},2 {w - 8},2 "
                f"L{-w + 8},2 Q{-w},2 {-w},-6Z")
        parts = [S.path(blob, fill=body, stroke=OUT, sw=SW),
                 S.ellipse(-w * 0.4, -h * 0.68, 9, 6, fill="#FFFFFF", op=0.7),
                 S.circle(-w * 0.15, -h * 0.85, 3, fill="#FFFFFF", op=0.8),
                 S.path(f"M{-w + 10},-4 q8,5 16,0 q8,5 16,0", stroke="#1E8F84", sw=2, op=0.6)]
        parts += eyes(pose["eyes"], [(4, -h * 0.5), (20, -h * 0.5)], 5)
        parts.append(mouth(pose["mouth"], 12, -h * 0.32, 10))
        return [S.g(parts, f"rotate({lean} 0 0) translate(0 {pose['bob']})")]
    return draw


def pose_name_is(pose, name):
    return pose is POSES[name]


def mushroom_parts(doc):  # 1002: a spore-throwing mushroom shaman with a staff
    cap = doc.rad([(0, "#FF9A8A"), (1, "#E0405A")], 0.4, 0.3, 0.8)
    stem = doc.lin([(0, "#FFF6E6"), (1, "#F0D3AE")])

    def draw(pose):
        hip = -24
        l1, l2 = pose["legs"]
        feet = [S.g([S.ellipse(0, -4, 8, 5, fill="#B97A4B", stroke=OUT, sw=3)], f"rotate({a} 0 {hip}) translate({dx} 0)")
                for a, dx in ((l1, -9), (l2, 9))]
        staff = S.g([S.rect(-2.5, -30, 5, 52, 2.5, fill="#A8683F", stroke=OUT, sw=2.6),
                     S.circle(0, -34, 7, fill="#B6F06A", stroke=OUT, sw=2.6),
                     S.circle(-2, -36, 2.5, fill="#FFFFFF")],
                    f"translate(22 -40) rotate({pose['arm'] * 0.7} 0 10)")
        body = [S.path("M-16,-6 Q-20,-44 0,-46 Q20,-44 16,-6 Q0,2 -16,-6Z", fill=stem, stroke=OUT, sw=SW)]
        body += eyes(pose["eyes"], [(0, -28), (11, -28)], 3.6)
        body.append(mouth(pose["mouth"], 6, -19, 6))
        capd = S.path("M-36,-48 Q-34,-88 2,-90 Q38,-88 38,-48 Q20,-40 0,-42 Q-20,-40 -36,-48Z", fill=cap, stroke=OUT, sw=SW)
        spots = [S.ellipse(-18, -66, 7, 6, fill="#FFF6E6"), S.ellipse(6, -78, 6, 5, fill="#FFF6E6"),
                 S.ellipse(22, -60, 6, 5, fill="#FFF6E6"), S.ellipse(-4, -56, 4, 3.5, fill="#FFF6E6")]
        return feet + [upper(pose, hip, body + [capd] + spots + [staff])]
    return draw


def goblin_parts(doc):  # 1003: a stout goblin brute with a wooden club
    skin = doc.rad([(0, "#C6EC7A"), (1, "#7DB842")], 0.4, 0.3, 0.8)
    club = doc.lin([(0, "#D49A62"), (1, "#9A5E33")], 0, 0, 1, 0)

    def draw(pose):
        hip = -26
        l1, l2 = pose["legs"]
        legs = [S.g([S.rect(-6, hip, 12, 20, 5, fill="#6E8F36", stroke=OUT, sw=SW),
                     S.ellipse(2, -4, 10, 6, fill="#5A3A26", stroke=OUT, sw=3)], f"rotate({a} 0 {hip}) translate({dx} 0)")
                for a, dx in ((l1, -8), (l2, 8))]
        weapon = S.g([S.path("M-4,0 L-7,-38 Q0,-50 8,-38 L4,0Z", fill=club, stroke=OUT, sw=3),
                      S.circle(-3, -34, 2, fill=OUT), S.circle(3, -26, 2, fill=OUT),
                      S.circle(0, 4, 6, fill=skin, stroke=OUT, sw=3)],
                     f"translate(20 -44) rotate({pose['arm'] * 0.9 + 10} 0 4)")
        body = [S.path("M-24,-26 Q-26,-58 0,-60 Q26,-58 24,-26 Q24,-22 18,-22 H-18 Q-24,-22 -24,-26Z", fill=skin, stroke=OUT, sw=SW),
                S.path("M-22,-34 H22 L20,-22 H-20Z", fill="#8A5230", stroke=OUT, sw=3),
                S.rect(-4, -34, 8, 8, 2, fill="#C9CED8", stroke=OUT, sw=2)]
        hx, hy = 4, -74
        head = [S.path(f"M{hx - 30},{hy - 8} L{hx - 18},{hy - 2} L{hx - 20},{hy + 6}Z", fill=skin, stroke=OUT, sw=3),
                S.path(f"M{hx + 30},{hy - 8} L{hx + 18},{hy - 2} L{hx + 20},{hy + 6}Z", fill=skin, stroke=OUT, sw=3),
                S.circle(hx, hy, 19, fill=skin, stroke=OUT, sw=SW),
                S.path(f"M{hx + 2},{hy + 12} l3,-6 l3,6Z", fill="#FFFFFF", stroke=OUT, sw=1.6),
                S.path(f"M{hx + 10},{hy + 12} l3,-6 l3,6Z", fill="#FFFFFF", stroke=OUT, sw=1.6)]
        head += eyes(pose["eyes"], [(hx + 1, hy - 2), (hx + 12, hy - 2)], 3.6, "#3A2547")
        head.append(S.path(f"M{hx - 4},{hy - 12} L{hx + 6},{hy - 9} M{hx + 9},{hy - 9} L{hx + 18},{hy - 12}", stroke=OUT, sw=3))
        return legs + [upper(pose, hip, body + head + [weapon])]
    return draw


def bat_parts(doc):  # 1004: a flying bat that screeches sound rings
    fur = doc.rad([(0, "#8E7BD6"), (1, "#4F3C8E")], 0.4, 0.35, 0.8)
    wing = doc.lin([(0, "#6C58B8"), (1, "#3D2C74")])

    def draw(pose):
        fly = -58 + pose["bob"] * 2
        flap = -pose["legs"][0] + pose["legs"][1] * 0.2
        wings = [S.g([S.path("M0,0 Q-18,-30 -44,-22 Q-36,-14 -40,-4 Q-30,-10 -26,0 Q-18,-8 -12,6Z",
                             fill=wing, stroke=OUT, sw=3)], f"translate(-10 {fly - 4}) rotate({flap} 0 0)"),
                 S.g([S.path("M0,0 Q18,-30 44,-22 Q36,-14 40,-4 Q30,-10 26,0 Q18,-8 12,6Z",
                             fill=wing, stroke=OUT, sw=3)], f"translate(10 {fly - 4}) rotate({-flap} 0 0)")]
        body = [S.path(f"M-12,{fly - 20} L-16,{fly - 36} L-4,{fly - 24}Z", fill=fur, stroke=OUT, sw=3),
                S.path(f"M12,{fly - 20} L16,{fly - 36} L4,{fly - 24}Z", fill=fur, stroke=OUT, sw=3),
                S.ellipse(0, fly, 20, 22, fill=fur, stroke=OUT, sw=SW),
                S.ellipse(2, fly + 6, 11, 11, fill="#B9A8F0", op=0.8),
                S.path(f"M-6,{fly + 20} l-2,8 M6,{fly + 20} l2,8", stroke=OUT, sw=3)]
        body += eyes("glow" if pose["eyes"] in ("open", "angry") else pose["eyes"], [(-4, fly - 6), (9, fly - 6)], 3.6)
        body.append(mouth(pose["mouth"], 3, fly + 3, 8))
        body.append(S.path(f"M-1,{fly + 3} l2,4 l2,-4 M5,{fly + 3} l2,4 l2,-4", fill="#FFFFFF", stroke=OUT, sw=1.4))
        return [S.g(wings + body, f"rotate({pose['lean']} 0 {fly})")]
    return draw


def golem_parts(doc):  # 1005: a heavy stone golem with glowing eyes
    stone = doc.lin([(0, "#B9C4D6"), (1, "#7A879E")])
    stone2 = doc.lin([(0, "#A3AFC4"), (1, "#68758C")])

    def draw(pose):
        hip = -26
        l1, l2 = pose["legs"]
        legs = [S.g([S.rect(-9, hip, 18, 24, 5, fill=stone2, stroke=OUT, sw=SW)], f"rotate({a * 0.6} 0 {hip}) translate({dx} 0)")
                for a, dx in ((l1, -11), (l2, 11))]
        fist = S.g([S.rect(-7, 0, 14, 20, 5, fill=stone2, stroke=OUT, sw=3),
                    S.rect(-10, 18, 20, 16, 6, fill=stone, stroke=OUT, sw=SW)],
                   f"translate(28 -60) rotate({pose['arm'] * 0.8 - 10} 0 0)")
        back = S.g([S.rect(-7, 0, 14, 20, 5, fill=stone2, stroke=OUT, sw=3),
                    S.rect(-9, 18, 18, 14, 6, fill=stone2, stroke=OUT, sw=3)],
                   f"translate(-28 -60) rotate({pose['barm'] * 0.8 + 10} 0 0)")
        body = [S.path("M-30,-28 L-34,-64 Q-30,-76 -16,-76 H16 Q30,-76 34,-64 L30,-28 Q28,-22 20,-22 H-20 Q-28,-22 -30,-28Z",
                       fill=stone, stroke=OUT, sw=SW),
                S.path("M-18,-44 l8,-6 l6,8 M10,-34 l8,-4", stroke="#6A768C", sw=2.5),
                S.circle(-20, -66, 3, fill="#8793A8"), S.circle(22, -40, 2.5, fill="#8793A8"),
                S.path("M-8,-76 Q-6,-96 8,-96 Q22,-96 22,-76Z", fill=stone, stroke=OUT, sw=SW),
                S.path("M-18,-78 Q-10,-88 -2,-84 L2,-74 Z", fill="#7FD36B", stroke=OUT, sw=2, op=0.9)]
        glow = pose["eyes"] in ("open", "angry")
        for x in (0, 13):
            if glow:
                body += [S.rect(x - 4, -66, 9, 6, 2, fill="#FFE45C", stroke=OUT, sw=2), S.rect(x - 2, -65, 4, 3, 1, fill="#FFFFFF")]
            else:
                body += eyes(pose["eyes"], [(x, -63)], 3.6)
        body.append(mouth("flat" if pose["mouth"] == "smile" else pose["mouth"], 7, -52, 12))
        return legs + [upper(pose, hip, [back] + body + [fist])]
    return draw


def ghost_parts(doc):  # 1006: a little ghost wizard that casts purple orbs
    sheet = doc.lin([(0, "#FFFFFF"), (1, "#D8CCFF")])
    hat = doc.lin([(0, "#8E5CFF"), (1, "#5A2EB8")])

    def draw(pose):
        fl = -14 + pose["bob"] * 2
        w = 24
        tail = f"L{w},{fl} q-6,8 -12,0 q-6,8 -12,0 q-6,8 -12,0 q-6,8 -12,0"
        body = [S.path(f"M{-w},{fl} L{-w},{fl - 40} Q{-w},{fl - 64} 0,{fl - 64} Q{w},{fl - 64} {w},{fl - 40} {tail} Z",
                       fill=sheet, stroke=OUT, sw=SW, fop=0.95),
                S.ellipse(-10, fl - 46, 5, 8, fill="#FFFFFF", op=0.8)]
        body += eyes(pose["eyes"], [(2, fl - 38), (15, fl - 38)], 4.4)
        body.append(mouth(pose["mouth"], 9, fl - 27, 7))
        body.append(S.ellipse(20, fl - 30, 4, 2.5, fill=P.BLUSH, op=0.7))
        hatd = [S.path(f"M-30,{fl - 60} Q0,{fl - 70} 30,{fl - 60} Q0,{fl - 52} -30,{fl - 60}Z", fill=hat, stroke=OUT, sw=3),
                S.path(f"M-16,{fl - 62} Q-6,{fl - 90} 14,{fl - 104} Q8,{fl - 84} 16,{fl - 62}Z", fill=hat, stroke=OUT, sw=3),
                S.path(S.rounded_poly_path(S.star_points(2, fl - 74, 6, 2.6), 1), fill=P.GOLD)]
        wand = S.g([S.rect(-2, -24, 4, 26, 2, fill="#A8683F", stroke=OUT, sw=2.4),
                    S.path(S.rounded_poly_path(S.star_points(0, -28, 8, 3.5), 1.2), fill=P.GOLD, stroke=OUT, sw=2.2)],
                   f"translate(26 {fl - 22}) rotate({pose['arm'] * 0.7} 0 0)")
        return [S.g(body + hatd + [wand], f"rotate({pose['lean']} 0 {fl - 30})")]
    return draw


def dragon_parts(doc):  # 2001: the boss, a big red dragon two cells wide and two tall
    scale = doc.rad([(0, "#FF8A6A"), (1, "#D2373F")], 0.4, 0.3, 0.8)
    belly = doc.lin([(0, "#FFF0C2"), (1, "#FFCB7A")])
    wingf = doc.lin([(0, "#FF7A5C"), (1, "#A8243C")])

    def draw(pose):
        hip = -50
        l1, l2 = pose["legs"]
        legs = [S.g([S.rect(-14, hip, 28, 42, 12, fill=scale, stroke=OUT, sw=4),
                     S.path("M-18,-6 q18,-10 36,0 v6 h-36Z", fill="#B52A3A", stroke=OUT, sw=3.5),
                     S.path("M-14,0 l3,6 l3,-6 M-2,0 l3,6 l3,-6 M10,0 l3,6 l3,-6", fill="#FFFFFF", stroke=OUT, sw=2)],
                    f"rotate({a * 0.6} 0 {hip}) translate({dx} 0)") for a, dx in ((l1, -28), (l2, 28))]
        tail = S.path("M-50,-40 Q-90,-40 -92,-80 Q-80,-60 -60,-62Z", fill=scale, stroke=OUT, sw=4)
        tail_tip = S.path("M-92,-80 l-6,-16 l16,8Z", fill=P.GOLD, stroke=OUT, sw=3)
        wings = [S.g([S.path("M0,0 Q-30,-70 -80,-60 Q-64,-48 -70,-30 Q-54,-40 -44,-22 Q-32,-34 -20,-10Z",
                             fill=wingf, stroke=OUT, sw=4)], f"translate(-30 -120) rotate({-pose['barm'] * 0.3} 0 0)"),
                 S.g([S.path("M0,0 Q30,-70 80,-60 Q64,-48 70,-30 Q54,-40 44,-22 Q32,-34 20,-10Z",
                             fill=wingf, stroke=OUT, sw=4)], f"translate(24 -124) rotate({pose['barm'] * 0.3} 0 0)")]
        body = [S.path("M-52,-50 Q-60,-140 0,-144 Q60,-140 52,-50 Q50,-38 36,-38 H-36 Q-50,-38 -52,-50Z", fill=scale, stroke=OUT, sw=4),
                S.path("M-30,-46 Q-36,-112 0,-116 Q36,-112 30,-46Z", fill=belly, stroke=OUT, sw=3),
                S.path("M-26,-60 H26 M-28,-76 H28 M-28,-92 H28", stroke="#E8A860", sw=2.5)]
        claw = S.g([S.rect(-9, 0, 18, 30, 9, fill=scale, stroke=OUT, sw=3.5),
                    S.path("M-8,30 l-3,8 M0,32 l0,8 M8,30 l3,8", stroke=OUT, sw=3)],
                   f"translate(50 -110) rotate({pose['arm'] * 0.6 - 30} 0 0)")
        hx, hy = 12, -168
        head = [S.path(f"M{hx - 26},{hy - 20} L{hx - 40},{hy - 52} L{hx - 12},{hy - 30}Z", fill=P.CREAM, stroke=OUT, sw=3.5),
                S.path(f"M{hx + 14},{hy - 30} L{hx + 30},{hy - 60} L{hx + 30},{hy - 22}Z", fill=P.CREAM, stroke=OUT, sw=3.5),
                S.path(f"M{hx - 40},{hy} Q{hx - 40},{hy - 38} {hx},{hy - 38} Q{hx + 36},{hy - 38} {hx + 40},{hy - 8}"
                       f" Q{hx + 62},{hy - 6} {hx + 62},{hy + 12} Q{hx + 60},{hy + 30} {hx + 30},{hy + 30} H{hx - 20}"
                       f" Q{hx - 40},{hy + 30} {hx - 40},{hy}Z", fill=scale, stroke=OUT, sw=4),
                S.circle(hx + 50, hy + 4, 3, fill=OUT), S.circle(hx + 58, hy + 6, 2.5, fill=OUT),
                S.path(f"M{hx + 18},{hy + 18} Q{hx + 40},{hy + 26} {hx + 58},{hy + 18}", stroke=OUT, sw=3),
                S.path(f"M{hx + 26},{hy + 20} l3,7 l3,-6 M{hx + 42},{hy + 22} l3,7 l3,-7", fill="#FFFFFF", stroke=OUT, sw=2)]
        if pose["mouth"] in ("open", "o"):
            head.append(S.path(f"M{hx + 16},{hy + 16} Q{hx + 40},{hy + 44} {hx + 60},{hy + 18}Z", fill="#8C2F45", stroke=OUT, sw=3))
            head.append(S.path(f"M{hx + 24},{hy + 19} l3,6 l3,-5 M{hx + 44},{hy + 20} l3,6 l3,-6", fill="#FFFFFF", stroke=OUT, sw=1.8))
        head += eyes(pose["eyes"], [(hx + 6, hy - 8), (hx + 26, hy - 10)], 6)
        head.append(S.path(f"M{hx - 6},{hy - 22} L{hx + 14},{hy - 16} M{hx + 20},{hy - 18} L{hx + 36},{hy - 24}", stroke=OUT, sw=4)
                    if pose["eyes"] == "angry" else "")
        fire = []
        if pose is POSES["attack"]:
            fire = [S.path(f"M{hx + 60},{hy + 18} Q{hx + 90},{hy + 4} {hx + 100},{hy + 24} Q{hx + 88},{hy + 30} {hx + 96},{hy + 44}"
                           f" Q{hx + 74},{hy + 36} {hx + 60},{hy + 26}Z", fill="#FFB23C", stroke="#E85A1A", sw=3),
                    S.circle(hx + 82, hy + 26, 6, fill="#FFF3A0")]
        return legs + [upper(pose, hip, [tail, tail_tip] + wings + body + [claw] + head + fire)]
    return draw


MONSTERS = {
    "monster_1001": ("slime", slime_parts, 26, "squash"),
    "monster_1002": ("mushroom", mushroom_parts, 26, "fall"),
    "monster_1003": ("goblin", goblin_parts, 28, "fall"),
    "monster_1004": ("bat", bat_parts, 20, "fall"),
    "monster_1005": ("golem", golem_parts, 32, "fall"),
    "monster_1006": ("ghost", ghost_parts, 22, "fade"),
}


def monster(fn, pose_name, shadow_rx, dead):
    doc = S.Svg(100, 120)
    pose = POSES[pose_name]
    doc.add(posed(fn(doc), pose, (100, 120), (50, 114), (42, -20), shadow_rx=shadow_rx, top=-90, front=30, dead=dead))
    return doc


def boss(pose_name):
    doc = S.Svg(200, 220)
    pose = POSES[pose_name]
    body = dragon_parts(doc)
    if pose.get("fallen"):
        doc.add(S.g([shadow(80, 9)], "translate(100 212)"))
        doc.add(S.g(body(pose), "translate(190 150) rotate(-90) scale(0.7)"))
        return doc
    doc.add(S.g([shadow(62, 9)], "translate(96 212)"))
    marks = dict(pose, swoosh=False)
    doc.add(S.g(body(pose) + extras(marks, -200, 70, 1.6), "translate(92 212) scale(0.92)"))
    return doc


def generate(out):
    names = []
    for pose in HERO_POSES:
        names.append(hero(pose).save(out, f"role/hero_{pose}"))
    for name, (_, fn, rx, dead) in MONSTERS.items():
        for pose in MONSTER_POSES:
            names.append(monster(fn, pose, rx, dead).save(out, f"role/{name}_{pose}"))
    for pose in MONSTER_POSES:
        names.append(boss(pose).save(out, f"role/boss_2001_{pose}"))
    return names
