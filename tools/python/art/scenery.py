"""Scrolling sceneries (layers that tile sideways), floor and roof strips and the goal rock."""
import math
from artlib import *

W, H = 1280, 720
PALETTES = {
    # top water, deep water, far, mid, near accents
    "Reef": ("#5ad8e8", "#0f4a8a", "#3a86b8", "#2a6aa0", ("#ff7a6a", "#ffb020", "#e8508a")),
    "Kelp": ("#6ae0c0", "#0c4a6a", "#2f8a8a", "#1f6a6a", ("#4ac45a", "#7ad46a", "#ffd23f")),
    "Wreck": ("#4ab0d8", "#0a2a5a", "#2a5a8a", "#1e4672", ("#c0884a", "#8a5a2a", "#ffc020")),
}


def ridge(base, amps, seed, top=True):
    """A closed band whose upper edge is a sum of whole sine waves, so it tiles across W."""
    r = Rng(seed)
    phases = [r.uni(0, 6.28) for _ in amps]
    pts = []
    for i in range(0, W + 1, 16):
        y = base + sum(a * math.sin(2 * math.pi * (k + 1) * i / W + p) for k, (a, p) in enumerate(zip(amps, phases)))
        pts.append((i, y))
    d = "M0 %d " % (H if top else 0) + " ".join(f"L{x} {y:.1f}" for x, y in pts) + f" L{W} {H if top else 0} Z"
    return d


def wrapped(x, half, fn):
    """Draws a shape again one width over wherever it crosses an edge, so the layer tiles."""
    out = fn(x)
    if x - half < 0:
        out += fn(x + W)
    if x + half > W:
        out += fn(x - W)
    return out


def water(name):
    top, deep = PALETTES[name][:2]
    defs = lin("wt", [(0, top), (0.55, deep), (1, deep)])
    defs += lin("beam", [(0, "#ffffff", 0.35), (1, "#ffffff", 0.0)])
    b = rect(0, 0, W, H, 0, fill="url(#wt)", stroke=None)
    r = Rng(len(name) * 97)
    for i in range(6):
        x = i * W / 6 + r.uni(0, 80)
        wd = r.uni(50, 110)
        sl = r.uni(80, 180)
        b += wrapped(x, wd + sl + 10, lambda x0, wd=wd, sl=sl: poly([(x0, 0), (x0 + wd, 0), (x0 + wd + sl, 560), (x0 + sl, 560)],
                                                                      fill="url(#beam)", stroke=None))
    # ripples of light at the surface
    for i in range(10):
        x = i * W / 10 + r.uni(0, 40)
        b += wrapped(x, 50, lambda x0: path(f"M{x0 - 40:.0f} 22 C{x0 - 20:.0f} 10 {x0 + 20:.0f} 34 {x0 + 40:.0f} 22",
                                            fill="none", stroke="#ffffff", sw=4, op=0.3))
    return svg(W, H, b, defs)


def far(name):
    _, deep, farc, _, _ = PALETTES[name]
    b = path(ridge(520, [40, 24, 12], len(name)), fill=farc, stroke=None, op=0.55)
    r = Rng(len(name) * 13)
    if name == "Reef":
        for i in range(8):
            x, hh = i * 160 + r.uni(0, 60), r.uni(60, 120)
            b += wrapped(x, 60, lambda x0, hh=hh: path(blob(x0, 540, 50, hh / 2, 3, 0.12, x0), fill=farc, stroke=None, op=0.6))
    elif name == "Kelp":
        for i in range(14):
            x, hh = i * W / 14 + r.uni(0, 40), r.uni(260, 420)
            b += wrapped(x, 20, lambda x0, hh=hh: path(f"M{x0:.0f} 600 C{x0 + 20:.0f} {600 - hh / 2:.0f} {x0 - 20:.0f} "
                                                        f"{600 - hh / 2:.0f} {x0 + 6:.0f} {600 - hh:.0f}",
                                                        stroke=farc, sw=10, fill="none", op=0.6))
    else:
        for x in (260, 900):
            b += path(f"M{x - 160} 540 L{x - 120} 470 L{x + 140} 450 L{x + 170} 520 Z M{x - 10} 470 L{x - 6} 320 L{x + 6} 320 L{x + 10} 460 Z",
                      fill=farc, stroke=None, op=0.6)
    return svg(W, H, b)


def mid(name):
    _, _, _, midc, acc = PALETTES[name]
    b = path(ridge(600, [22, 14, 8], len(name) * 5), fill=midc, stroke=None)
    r = Rng(len(name) * 29)
    if name == "Reef":
        for i in range(7):
            x = i * W / 7 + r.uni(0, 60)
            c = acc[i % 3]
            def coral(x0, c=c):
                s = ""
                for k, (dx, ln, a) in enumerate([(-20, 90, 100), (0, 120, 88), (22, 80, 74)]):
                    x2 = x0 + dx + ln * math.cos(math.radians(a))
                    y2 = 600 - ln * math.sin(math.radians(a))
                    s += path(f"M{x0 + dx:.0f} 600 L{x2:.0f} {y2:.0f}", stroke=c, sw=14, op=0.45)
                    s += circle(x2, y2, 10, fill=c, stroke=None, op=0.45)
                return s
            b += wrapped(x, 60, coral)
    elif name == "Kelp":
        for i in range(9):
            x, hh = i * W / 9 + r.uni(0, 50), r.uni(300, 480)
            def stalk(x0, hh=hh):
                d = (f"M{x0:.0f} 640 C{x0 + 30:.0f} {640 - hh / 3:.0f} {x0 - 30:.0f} {640 - 2 * hh / 3:.0f} "
                     f"{x0 + 10:.0f} {640 - hh:.0f}")
                s = path(d, stroke="#2a8a4a", sw=14, fill="none", op=0.55)
                for k in range(4):
                    y = 640 - hh * (k + 1) / 5
                    sd = 1 if k % 2 else -1
                    s += path(f"M{x0:.0f} {y:.0f} C{x0 + sd * 20:.0f} {y - 30:.0f} {x0 + sd * 44:.0f} {y - 20:.0f} "
                              f"{x0 + sd * 50:.0f} {y - 34:.0f} C{x0 + sd * 36:.0f} {y - 4:.0f} {x0 + sd * 16:.0f} {y + 4:.0f} "
                              f"{x0:.0f} {y:.0f} Z", fill="#3aa85a", stroke=None, op=0.55)
                return s
            b += wrapped(x, 60, stalk)
    else:
        def hull(x0):
            return (path(f"M{x0 - 200:.0f} 620 L{x0 - 170:.0f} 520 L{x0 + 150:.0f} 500 L{x0 + 200:.0f} 610 Z",
                         fill="#5a3a2a", stroke=None, op=0.6)
                    + rect(x0 - 20, 330, 16, 180, 4, fill="#5a3a2a", stroke=None, op=0.6)
                    + path(f"M{x0 - 4:.0f} 340 L{x0 + 80:.0f} 360 L{x0 + 60:.0f} 380 L{x0 + 80:.0f} 410 L{x0 - 4:.0f} 400 Z",
                           fill="#c8d8e0", stroke=None, op=0.4)
                    + "".join(circle(x0 + dx, 560, 12, fill="#2a1a14", stroke=None, op=0.5) for dx in (-100, -40, 20, 80)))
        b += wrapped(380, 210, hull)
        b += wrapped(1040, 60, lambda x0: rect(x0 - 30, 560, 60, 50, 8, fill="#6a4a2a", stroke=None, op=0.6))
    return svg(W, H, b)


def near(name):
    _, _, _, _, acc = PALETTES[name]
    defs = lin("sand", [(0, "#f0d890"), (1, "#c8a060")])
    b = path(ridge(664, [8, 5, 3], len(name) * 7), fill="url(#sand)", stroke=INK, sw=3)
    r = Rng(len(name) * 41)
    for i in range(12):
        x = i * W / 12 + r.uni(0, 50)
        kind = i % 3
        if kind == 0:
            b += wrapped(x, 30, lambda x0: ellipse(x0, 672, 22, 10, fill="#8aa0b8"))
        elif kind == 1:
            c = acc[i % 3]
            def shell(x0, c=c):  # a small scallop lying in the sand
                s = path(f"M{x0:.0f} 676 L{x0 - 16:.0f} 662 C{x0 - 14:.0f} 646 {x0 + 14:.0f} 646 {x0 + 16:.0f} 662 Z",
                         fill=c, sw=2.5)
                for dx in (-8, 0, 8):
                    s += path(f"M{x0:.0f} 674 L{x0 + dx * 1.3:.0f} 652", sw=1.5, op=0.6)
                return s
            b += wrapped(x, 30, shell)
        else:
            b += wrapped(x, 20, lambda x0: poly(star(x0, 676, 12, 5), fill="#ff8a5a", sw=2))
    return svg(W, H, b, defs)


def floor_strip():
    w, h = 512, 64
    defs = lin("fl", [(0, "#f0d890"), (1, "#b88a50")])
    pts = [(x, 14 + 4 * math.sin(2 * math.pi * 2 * x / w) + 2 * math.sin(2 * math.pi * 5 * x / w)) for x in range(0, w + 1, 16)]
    d = "M0 64 " + " ".join(f"L{x} {y:.1f}" for x, y in pts) + " L512 64 Z"
    b = path(d, fill="url(#fl)", stroke=None) + path("M" + " L".join(f"{x} {y:.1f}" for x, y in pts), stroke=INK, sw=3)
    for x, y, rr in [(60, 36, 5), (150, 48, 4), (240, 30, 6), (330, 44, 4), (420, 34, 5), (480, 52, 3)]:
        b += ellipse(x, y, rr * 1.6, rr, fill="#c8a060", stroke=None, op=0.8)
    return svg(w, h, b, defs)


def roof_strip():
    w, h = 512, 64
    defs = lin("rf", [(0, "#2a4a6a"), (1, "#4a6a8a")])
    pts = []
    for i in range(0, 9):  # stalactite teeth, first and last at the same height
        x0 = i * 64
        pts += [(x0, 30 + 4 * math.sin(i)), (x0 + 32, 50 - 6 * ((i * 5) % 3))]
    pts.append((512, pts[0][1]))
    pts = [(x, y) for x, y in pts if x <= 512]
    d = "M0 0 " + " ".join(f"L{x} {y:.1f}" for x, y in pts) + " L512 0 Z"
    b = path(d, fill="url(#rf)", stroke=None) + path("M" + " L".join(f"{x} {y:.1f}" for x, y in pts), stroke=INK, sw=3)
    for x in (40, 180, 300, 450):
        b += ellipse(x, 14, 14, 4, fill="#6a8aa8", stroke=None, op=0.6)
    return svg(w, h, b, defs)


def goal_rock():
    w, h = 320, 768
    defs = lin("gr", [(0, "#6a86a0"), (0.5, "#9fb8cc"), (1, "#4a6078")], 0, 0, 1, 0)
    b = path("M40 768 C30 600 60 520 50 400 C40 280 70 160 110 90 C140 40 190 40 220 90 C260 160 280 280 270 400 "
             "C260 520 290 600 280 768 Z", fill="url(#gr)")
    # a golden ring for the goal and a banner
    b += circle(160, 300, 70, fill="none", stroke=INK, sw=22) + circle(160, 300, 70, fill="none", stroke="#ffc020", sw=14)
    b += circle(160, 300, 70, fill="none", stroke="#fff27a", sw=4, op=0.8)
    b += rect(150, 20, 10, 90, 3, fill="#8a5a2a")
    for i in range(4):
        for j in range(2):
            b += rect(160 + i * 14, 22 + j * 14, 14, 14, 0, fill="#ffffff" if (i + j) % 2 == 0 else INK, stroke=None)
    b += rect(160, 22, 56, 28, 2, fill="none", sw=3)
    for x, y in [(90, 520), (220, 600), (110, 680)]:
        b += path(blob(x, y, 22, 10, 3, 0.2), fill="#4ac46a", sw=2)
    b += ellipse(120, 160, 24, 50, fill="#ffffff", stroke=None, op=0.25)
    b += poly(star(230, 200, 16, 7), fill="#fff27a", sw=2)
    return svg(w, h, b, defs)


def make(root):
    S = "Scenery"
    for name in PALETTES:
        write(root, f"{S}/{name}/{name}_0_Water.svg", water(name), f"{name} scenery, water and sunbeams (slowest)",
              "screen 1280x720, tiles sideways", "one look")
        write(root, f"{S}/{name}/{name}_1_Far.svg", far(name), f"{name} scenery, distant silhouettes",
              "screen 1280x720, tiles sideways", "one look")
        write(root, f"{S}/{name}/{name}_2_Mid.svg", mid(name), f"{name} scenery, middle layer",
              "screen 1280x720, tiles sideways", "one look")
        write(root, f"{S}/{name}/{name}_3_Near.svg", near(name), f"{name} scenery, sea floor in front (fastest)",
              "screen 1280x720, tiles sideways", "one look")
    write(root, f"{S}/Floor.svg", floor_strip(), "sandy floor strip", "8 x 1, tiles sideways", "one look")
    write(root, f"{S}/Roof.svg", roof_strip(), "rocky roof strip", "8 x 1, tiles sideways", "one look")
    write(root, f"{S}/Goal_Rock.svg", goal_rock(), "goal rock with ring and flag, passes at each goal", "5 x 12", "one look")
