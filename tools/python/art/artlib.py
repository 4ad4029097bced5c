"""Small helpers for writing the game's SVG art: shapes nanosvg draws well, tiling, files."""
import math
import os

INK = "#0b2a44"      # outline colour shared with the interface art
OUT = 3              # outline width, viewBox units (64 units = one cell)
CELL = 64

README_ROWS = []     # (path, what, cells, frames)


def svg(w, h, body, defs="", inset=None):
    if inset:  # shrink about the centre to leave a margin
        body = (f'  <g transform="translate({w * (1 - inset) / 2:g} {h * (1 - inset) / 2:g}) scale({inset:g})">\n'
                f'{body}  </g>\n')
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}</svg>\n')


def pc(v):
    # the SVG reader takes bare fractions as user units, so gradients give percentages
    return f"{v * 100:g}%"


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}"'
                + (f' stop-opacity="{a}"' if a is not None else "") + "/>\n"
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return (f'    <linearGradient id="{id_}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">\n{s}'
            f'    </linearGradient>\n')


def rad(id_, stops, cx=0.35, cy=0.3, r=0.75):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}"'
                + (f' stop-opacity="{a}"' if a is not None else "") + "/>\n"
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return (f'    <radialGradient id="{id_}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">\n{s}'
            f'    </radialGradient>\n')


def st(fill="none", stroke=INK, sw=OUT, op=None, extra=""):
    a = f'fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    if op is not None:
        a += f' opacity="{op}"'
    return a + extra


def circle(cx, cy, r, **k):
    return f'  <circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {st(**k)}/>\n'


def ellipse(cx, cy, rx, ry, **k):
    return f'  <ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {st(**k)}/>\n'


def rect(x, y, w, h, r=0, **k):
    return (f'  <rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r}" ry="{r}" '
            f'{st(**k)}/>\n')


def path(d, **k):
    return f'  <path d="{d}" {st(**k)}/>\n'


def poly(pts, **k):
    p = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return f'  <polygon points="{p}" {st(**k)}/>\n'


def rotate(pts, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def g(body, tf):
    return f'  <g transform="{tf}">\n{body}  </g>\n'


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob(cx, cy, rx, ry, bumps, amp, phase=0.0, n=48):
    """A closed wobbly outline as a smooth-ish polygon path."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + amp * math.sin(bumps * a + phase) + amp * 0.5 * math.sin((bumps * 2 + 1) * a + phase * 1.7)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth(pts)


def smooth(pts, closed=True):
    """Catmull-Rom through the points as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}"
    return d + (" Z" if closed else "")


def write(root, rel, text, what, cells, frames):
    full = os.path.join(root, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)
    README_ROWS.append((rel, what, cells, frames))


class Rng:
    """Deterministic small generator so the art is the same on every run."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        self.s ^= (self.s << 13) & 0xFFFFFFFF
        self.s ^= self.s >> 17
        self.s ^= (self.s << 5) & 0xFFFFFFFF
        return self.s / 0xFFFFFFFF

    def uni(self, a, b):
        return a + (b - a) * self.next()
