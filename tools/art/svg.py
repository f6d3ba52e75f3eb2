"""A tiny SVG writer limited to what nanosvg (SDL2_image) draws well.

Only plain shapes, paths, groups with transforms and linear/radial gradients in
<defs> are produced: no text, filters, masks, clip paths, CSS or references to
other files.
"""

import math
import os


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def _pct(v):
    # nanosvg reads bare numbers in bounding-box gradients as pixels, so write fractions as percentages
    return _fmt(float(v) * 100.0) + "%"


def _attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{_fmt(value)}"')
    return " ".join(parts)


def style(fill="none", stroke=None, sw=None, op=None, fop=None, sop=None, cap="round", join="round"):
    """Paint attributes shared by every shape helper."""
    d = {"fill": fill}
    if stroke:
        d.update(stroke=stroke, stroke_width=sw if sw is not None else 4,
                 stroke_linecap=cap, stroke_linejoin=join)
        if sop is not None:
            d["stroke_opacity"] = sop
    if op is not None:
        d["opacity"] = op
    if fop is not None:
        d["fill_opacity"] = fop
    return d


def rect(x, y, w, h, rx=0, **paint):
    return f"<rect {_attrs(x=x, y=y, width=w, height=h, rx=rx or None, ry=rx or None, **style(**paint))}/>"


def circle(cx, cy, r, **paint):
    return f"<circle {_attrs(cx=cx, cy=cy, r=r, **style(**paint))}/>"


def ellipse(cx, cy, rx, ry, **paint):
    return f"<ellipse {_attrs(cx=cx, cy=cy, rx=rx, ry=ry, **style(**paint))}/>"


def path(d, **paint):
    return f"<path {_attrs(d=d, **style(**paint))}/>"


def poly(points, **paint):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return f"<polygon {_attrs(points=pts, **style(**paint))}/>"


def line(points, **paint):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    paint.setdefault("fill", "none")
    return f"<polyline {_attrs(points=pts, **style(**paint))}/>"


def g(children, transform=None, op=None):
    inner = "".join(children) if isinstance(children, (list, tuple)) else children
    return f"<g {_attrs(transform=transform, opacity=op)}>{inner}</g>"


def tr(x=0, y=0, rot=0, sx=1, sy=None, cx=0, cy=0):
    """translate(x,y) rotate(rot about cx,cy) scale(sx,sy) about (cx,cy)."""
    sy = sx if sy is None else sy
    parts = []
    if x or y:
        parts.append(f"translate({_fmt(float(x))} {_fmt(float(y))})")
    if rot:
        parts.append(f"rotate({_fmt(float(rot))} {_fmt(float(cx))} {_fmt(float(cy))})")
    if sx != 1 or sy != 1:
        parts.append(f"translate({_fmt(float(cx))} {_fmt(float(cy))}) scale({_fmt(float(sx))} {_fmt(float(sy))})"
                     f" translate({_fmt(float(-cx))} {_fmt(float(-cy))})")
    return " ".join(parts) or None


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ring_points(cx, cy, r, n, rot=0):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def rounded_poly_path(points, radius):
    """Closed path through points with rounded corners (quadratic joins)."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v0 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l0 = math.hypot(*v0) or 1
        l2 = math.hypot(*v2) or 1
        r = min(radius, l0 / 2, l2 / 2)
        a = (p1[0] + v0[0] / l0 * r, p1[1] + v0[1] / l0 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.1f},{a[1]:.1f}")
        d.append(f"Q{p1[0]:.1f},{p1[1]:.1f} {b[0]:.1f},{b[1]:.1f}")
    return " ".join(d) + "Z"


class Svg:
    """One SVG document with its own gradient ids."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            off, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            out.append(f'<stop offset="{_fmt(float(off))}" stop-color="{color}" stop-opacity="{_fmt(float(opacity))}"/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient in the shape's bounding box; returns a fill value."""
        gid = self._id("l")
        self.defs.append(f'<linearGradient id="{gid}" x1="{_pct(x1)}" y1="{_pct(y1)}" '
                         f'x2="{_pct(x2)}" y2="{_pct(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append(f'<radialGradient id="{gid}" cx="{_pct(cx)}" cy="{_pct(cy)}" r="{_pct(r)}" '
                         f'fx="{_pct(fx)}" fy="{_pct(fy)}">{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.body.extend(item)
            else:
                self.body.append(item)
        return self

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"

    def save(self, root, name):
        full = os.path.join(root, name + ".svg")
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(self.text())
        return name
