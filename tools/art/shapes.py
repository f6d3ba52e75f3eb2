"""Symbol outlines shared by bricks, icons and effects (paths centred on 0,0, radius ~1)."""

from . import svg as S


def scale_path(cmds, cx, cy, s):
    """cmds: list of (letter, [x, y, ...]) in unit space -> path data at (cx,cy) with size s."""
    out = []
    for letter, nums in cmds:
        pts = []
        for i in range(0, len(nums), 2):
            pts.append(f"{cx + nums[i] * s:.1f},{cy + nums[i + 1] * s:.1f}")
        out.append(letter + " ".join(pts))
    return " ".join(out)


HEART = [("M", [0, 0.95]), ("C", [-0.2, 0.75, -1.0, 0.3, -1.0, -0.3]),
         ("C", [-1.0, -0.75, -0.62, -1.0, -0.32, -1.0]), ("C", [-0.1, -1.0, 0.0, -0.82, 0.0, -0.7]),
         ("C", [0.0, -0.82, 0.1, -1.0, 0.32, -1.0]), ("C", [0.62, -1.0, 1.0, -0.75, 1.0, -0.3]),
         ("C", [1.0, 0.3, 0.2, 0.75, 0.0, 0.95]), ("Z", [])]
DROP = [("M", [0, -1.05]), ("C", [0.3, -0.6, 0.78, -0.15, 0.78, 0.3]),
        ("C", [0.78, 0.75, 0.42, 1.0, 0, 1.0]), ("C", [-0.42, 1.0, -0.78, 0.75, -0.78, 0.3]),
        ("C", [-0.78, -0.15, -0.3, -0.6, 0, -1.05]), ("Z", [])]
LEAF = [("M", [-0.72, 0.85]), ("C", [-0.95, 0.1, -0.55, -0.8, 0.85, -0.9]),
        ("C", [0.95, 0.4, 0.1, 1.0, -0.72, 0.85]), ("Z", [])]
LEAF_VEIN = [("M", [-0.6, 0.72]), ("Q", [0.05, 0.05, 0.62, -0.62])]
GEM = [("M", [-0.55, -0.8]), ("L", [0.55, -0.8]), ("L", [0.95, -0.3]), ("L", [0, 0.95]),
       ("L", [-0.95, -0.3]), ("Z", [])]
GEM_FACETS = [("M", [-0.95, -0.3]), ("L", [0.95, -0.3]), ("M", [-0.3, -0.8]), ("L", [-0.4, -0.3]),
              ("L", [0, 0.95]), ("L", [0.4, -0.3]), ("L", [0.3, -0.8])]


def heart(cx, cy, s):
    return scale_path(HEART, cx, cy, s)


def drop(cx, cy, s):
    return scale_path(DROP, cx, cy, s)


def leaf(cx, cy, s):
    return scale_path(LEAF, cx, cy, s)


def leaf_vein(cx, cy, s):
    return scale_path(LEAF_VEIN, cx, cy, s)


def gem(cx, cy, s):
    return scale_path(GEM, cx, cy, s)


def gem_facets(cx, cy, s):
    return scale_path(GEM_FACETS, cx, cy, s)


def star(cx, cy, s, inner=0.48, n=5):
    return S.rounded_poly_path(S.star_points(cx, cy, s, s * inner, n), s * 0.12)


def symbol(kind, cx, cy, s):
    return {"heart": heart, "drop": drop, "leaf": leaf, "gem": gem, "star": star}[kind](cx, cy, s)


COLOR_SYMBOL = {"Red": "heart", "Yellow": "star", "Blue": "drop", "Green": "leaf", "Purple": "gem"}
