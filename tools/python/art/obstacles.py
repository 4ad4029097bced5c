"""Course obstacles, missiles, the missile warning and coins."""
import math
from artlib import *

C = CELL


def rock(w, h, seed):
    r = Rng(seed)
    defs = rad("rk", [(0, "#9fb8cc"), (0.6, "#6a86a0"), (1, "#3e5670")], 0.35, 0.25, 0.85)
    cx, cy = w / 2, h / 2 + 4
    b = path(blob(cx, cy, w / 2 - 8, h / 2 - 10, 3, 0.06, r.uni(0, 6)), fill="url(#rk)")
    # flat-ish facets and cracks
    for _ in range(int(w / 50)):
        x, y = r.uni(w * 0.25, w * 0.7), r.uni(h * 0.35, h * 0.65)
        b += path(f"M{x:.0f} {y:.0f} l{r.uni(8, 16):.0f} {r.uni(4, 10):.0f} l{r.uni(2, 10):.0f} {r.uni(-8, 2):.0f}",
                  sw=2, op=0.5)
    b += ellipse(w * 0.36, h * 0.3, w * 0.14, h * 0.07, fill="#ffffff", stroke=None, op=0.35)
    # moss and a little shell for cheer
    b += path(blob(w * 0.3, h - 14, w * 0.14, 6, 4, 0.2, 1), fill="#4ac46a", sw=2)
    b += circle(w * 0.72, h * 0.72, 5, fill="#ffb0a0", sw=2)
    return svg(w, h, b, defs)


def coral(w, h, seed, hue):
    r = Rng(seed)
    main, tip = hue
    b = ""
    base_y = h - 10
    # branching sticks drawn as a dark wide stroke under a coloured one
    strokes = []

    def branch(x, y, ang, ln, depth):
        x2 = x + ln * math.cos(math.radians(ang))
        y2 = y - ln * math.sin(math.radians(ang))
        strokes.append((x, y, x2, y2, depth))
        if depth > 0:
            for da in (-28, 24):
                branch(x2, y2, ang + da + r.uni(-8, 8), ln * r.uni(0.62, 0.75), depth - 1)

    n = max(2, int(w / 80))
    for i in range(n):
        x = w * (i + 0.5) / n + r.uni(-8, 8)
        branch(x, base_y, 90 + r.uni(-14, 14), h * 0.3, 2)
    for sw_, col in ((24, INK), (17, main)):
        for x, y, x2, y2, d in strokes:
            wdt = sw_ - (2 - d) * 4
            b += path(f"M{x:.1f} {y:.1f} L{x2:.1f} {y2:.1f}", stroke=col, sw=max(3, wdt))
    for x, y, x2, y2, d in strokes:
        if d == 0:
            b += circle(x2, y2, 7, fill=tip, sw=2.5)
    b += path(blob(w / 2, base_y + 2, w / 2 - 8, 8, 3, 0.1, seed), fill="#6a86a0")
    return svg(w, h, b, inset=0.86)


def shipwreck():
    w, h = 4 * C, 3 * C
    defs = lin("wood", [(0, "#c08a50"), (1, "#6a4424")])
    b = path("M10 104 L20 80 L66 74 L100 24 L110 26 L104 72 L200 62 L244 56 L236 110 "
             "L220 178 L40 180 Z", fill="url(#wood)")
    for y in (100, 124, 148):
        b += path(f"M22 {y} L236 {y - 10}", sw=2, op=0.55)
    for x in (70, 120, 170):
        b += circle(x, 126, 10, fill="#1a3a5a") + circle(x, 126, 6, fill="#3aa8d8", stroke=None, op=0.6)
    # broken mast with a torn flag
    b += rect(146, 8, 9, 60, 3, fill="#8a5a2a")
    b += path("M155 12 L196 20 L182 30 L198 42 L155 38 Z", fill="#e8eef4", sw=2.5)
    b += path("M160 140 L176 160 L150 168 Z", fill="#1a3a5a")  # hole in the hull
    b += path(blob(128, 182, 116, 8, 3, 0.1), fill="#d8c08a")
    b += ellipse(80, 88, 28, 5, fill="#ffffff", stroke=None, op=0.25)
    return svg(w, h, b, defs, inset=0.94)


def kelp(w, h, seed, stems):
    r = Rng(seed)
    b = ""
    for i in range(stems):
        x0 = w * (i + 1) / (stems + 1)
        pts = []
        for k in range(7):
            t = k / 6
            pts.append((x0 + 10 * math.sin(t * 5 + i * 2), h - 6 - t * (h - 22)))
        d = smooth(pts, closed=False)
        b += path(d, stroke=INK, sw=16) + path(d, stroke="#3a9a4a", sw=10)
        for k in range(1, 6):
            x, y = pts[k]
            side = 1 if (k + i) % 2 else -1
            leaf = (f"M{x:.1f} {y:.1f} C{x + side * 10:.1f} {y - 26:.1f} {x + side * 34:.1f} {y - 22:.1f} "
                    f"{x + side * 40:.1f} {y - 30:.1f} C{x + side * 32:.1f} {y + 2:.1f} {x + side * 12:.1f} {y + 6:.1f} "
                    f"{x:.1f} {y:.1f} Z")
            b += path(leaf, fill="#5ad46a" if k % 2 else "#4ac45a", sw=2.5)
        b += circle(pts[-1][0], pts[-1][1], 5, fill="#ffd23f", sw=2)
    b += path(blob(w / 2, h - 6, w / 2 - 10, 6, 2, 0.1), fill="#6a86a0")
    return svg(w, h, b, inset=0.92)


def plank():
    w, h = 4 * C, C
    defs = lin("pl", [(0, "#d8a060"), (1, "#8a5a2a")])
    b = path("M8 20 L236 12 L248 26 L240 50 L12 54 L4 40 Z", fill="url(#pl)")
    b += path("M16 34 L236 28", sw=2, op=0.5)
    for x in (40, 128, 210):
        b += circle(x, 30, 3, fill="#3e5670", stroke=None)
    b += path("M60 20 C70 26 80 26 92 22", sw=1.5, op=0.4)
    b += path(blob(180, 52, 18, 4, 3, 0.2), fill="#4ac46a", sw=2)
    return svg(w, h, b, defs)


def anchor():
    w, h = 2 * C, 4 * C
    defs = lin("iron", [(0, "#9fb2c4"), (1, "#4a6078")], 0, 0, 1, 0)
    b = ""
    for y in range(4, 120, 16):  # chain from the top
        b += ellipse(64, y + 6, 5 if (y // 16) % 2 else 3, 8, fill="none", stroke=INK, sw=5)
        b += ellipse(64, y + 6, 5 if (y // 16) % 2 else 3, 8, fill="none", stroke="#9fb2c4", sw=2.5)
    b += circle(64, 132, 12, fill="none", stroke=INK, sw=10) + circle(64, 132, 12, fill="none", stroke="#9fb2c4", sw=5)
    b += rect(57, 140, 14, 86, 5, fill="url(#iron)")
    b += rect(34, 156, 60, 12, 6, fill="url(#iron)")
    b += path("M20 196 C20 236 108 236 108 196 L96 204 C92 222 36 222 32 204 Z", fill="url(#iron)")
    b += poly([(12, 188), (30, 190), (22, 206)], fill="#9fb2c4") + poly([(116, 188), (98, 190), (106, 206)], fill="#9fb2c4")
    b += path(blob(50, 230, 10, 4, 3, 0.2), fill="#4ac46a", sw=2)
    return svg(w, h, b, defs)


def anemone(frame):
    w, h = 2 * C, 2 * C
    sway = [-8, 8][frame]
    b = ""
    for i in range(9):
        a = math.radians(200 + i * 17.5)
        x0, y0 = 64 + 22 * math.cos(a) * 0.9, 84
        x1 = 64 + 54 * math.cos(a) + sway
        y1 = 84 + 58 * math.sin(a)
        d = f"M{x0:.1f} {y0:.1f} Q{(x0 + x1) / 2 + sway:.1f} {(y0 + y1) / 2:.1f} {x1:.1f} {y1:.1f}"
        b += path(d, stroke=INK, sw=12) + path(d, stroke="#c86ae0" if i % 2 else "#e88af0", sw=7)
        b += circle(x1, y1, 6, fill="#ffd23f", sw=2)
    b += path("M34 84 C34 120 94 120 94 84 Z", fill="#ff7a6a")
    b += ellipse(64, 84, 30, 8, fill="#ffb0a0")
    b += ellipse(52, 98, 6, 3, fill="#ffffff", stroke=None, op=0.4)
    return svg(w, h, b, inset=0.9)


def puffer(puffed):
    w = h = 4 * C
    defs = rad("pf", [(0, "#fff27a"), (0.7, "#ffc83a"), (1, "#e08a1c")], 0.4, 0.35, 0.8)
    r = 96 if puffed else 76
    cx, cy = 124, 132
    b = ""
    if puffed:
        for i in range(22):
            a = math.radians(i * 360 / 22)
            p = [(cx + (r - 4) * math.cos(a - 0.12), cy + (r - 4) * math.sin(a - 0.12)),
                 (cx + (r + 16) * math.cos(a), cy + (r + 16) * math.sin(a)),
                 (cx + (r - 4) * math.cos(a + 0.12), cy + (r - 4) * math.sin(a + 0.12))]
            b += poly(p, fill="#fff0c0")
    # tail and fins
    b += path(f"M{cx - r + 6} {cy} L{cx - r - 34} {cy - 30} L{cx - r - 26} {cy} L{cx - r - 34} {cy + 30} Z", fill="#e08a1c")
    b += ellipse(cx, cy, r, r * (0.98 if puffed else 0.8), fill="url(#pf)")
    b += path(f"M{cx - r * 0.6:.0f} {cy + r * 0.35:.0f} C{cx - r * 0.2:.0f} {cy + r * 0.8:.0f} "
              f"{cx + r * 0.5:.0f} {cy + r * 0.8:.0f} {cx + r * 0.85:.0f} {cy + r * 0.3:.0f}",
              fill="#fffbe8", stroke=None, op=0.8)
    for i in range(5):  # spots
        b += circle(cx - r * 0.4 + i * r * 0.22, cy - r * 0.45 + (i % 2) * 10, 5, fill="#c86a1a", stroke=None, op=0.6)
    ex, ey = cx + r * 0.45, cy - r * 0.2
    b += circle(ex, ey, 16, fill="#ffffff") + circle(ex + 4, ey, 8, fill=INK, stroke=None)
    b += circle(ex + 6, ey - 3, 3, fill="#ffffff", stroke=None)
    if puffed:
        b += path(f"M{ex - 14} {ey - 22} L{ex + 16} {ey - 14}", sw=4)  # cross brow
        b += ellipse(cx + r * 0.85, cy + r * 0.15, 9, 11, fill="#c8403a")
    else:
        b += path(f"M{cx + r * 0.75:.0f} {cy + r * 0.15:.0f} C{cx + r * 0.85:.0f} {cy + r * 0.3:.0f} "
                  f"{cx + r * 0.95:.0f} {cy + r * 0.15:.0f} {cx + r * 0.98:.0f} {cy + r * 0.1:.0f}", fill="none")
        b += path(f"M{cx - 10} {cy + 6} C{cx + 10} {cy + 24} {cx + 20} {cy + 10} {cx + 6} {cy - 4} Z", fill="#ffb020")
    b += ellipse(cx - r * 0.35, cy - r * 0.55, r * 0.28, r * 0.1, fill="#ffffff", stroke=None, op=0.5)
    return svg(w, h, b, defs, inset=0.92)


def torpedo_fish(frame, hit=False):
    w, h = 2 * C, C
    defs = lin("tf", [(0, "#9fe0ff"), (0.5, "#4a8ad0"), (1, "#22377a")])
    # swims to the left, nose at the left edge
    tail = [-10, 10][frame] if not hit else 0
    b = path(f"M100 32 L124 {14 + tail} L118 32 L124 {50 + tail} Z", fill="#ff6b5a")
    b += path("M8 32 C8 14 40 10 70 12 C90 14 104 22 104 32 C104 42 90 50 70 52 C40 54 8 50 8 32 Z", fill="url(#tf)")
    b += path("M56 12 L70 2 L80 14 Z", fill="#ff6b5a")
    b += path("M44 36 C56 46 70 46 84 38", fill="none", stroke="#ffffff", sw=3, op=0.7)
    for x in (60, 72, 84):
        b += path(f"M{x} 20 L{x + 4} 32 L{x} 44", fill="none", sw=2, op=0.5)
    if hit:
        b += path("M20 20 L30 30 M30 20 L20 30", sw=3)
        b += "".join(poly(star(x, y, 6, 2.6), fill="#ffe45a", sw=2) for x, y in [(14, 9), (40, 55)])
    else:
        b += circle(26, 26, 7, fill="#ffffff") + circle(23, 26, 3.5, fill=INK, stroke=None)
        b += path("M16 20 L32 16", sw=3)  # determined brow
    b += path("M8 36 L18 38", sw=2.5)
    b += ellipse(40, 18, 16, 3.5, fill="#ffffff", stroke=None, op=0.5)
    return svg(w, h, b, defs)


def urchin(frame, hit=False):
    w = h = 96
    cx = cy = 48
    b = ""
    n = 16
    for i in range(n):
        a = math.radians(i * 360 / n + frame * 11)
        ln = 44 if i % 2 else 36
        p = [(cx + 22 * math.cos(a - 0.16), cy + 22 * math.sin(a - 0.16)),
             (cx + ln * math.cos(a), cy + ln * math.sin(a)),
             (cx + 22 * math.cos(a + 0.16), cy + 22 * math.sin(a + 0.16))]
        b += poly(p, fill="#b070e0" if i % 2 else "#8a4ac0", sw=2)
    b += circle(cx, cy, 26, fill="#6a2aa0")
    b += ellipse(cx - 8, cy - 12, 9, 5, fill="#ffffff", stroke=None, op=0.4)
    if hit:
        b += path("M30 40 L40 50 M40 40 L30 50 M56 40 L66 50 M66 40 L56 50", sw=3, stroke="#ffffff")
    else:
        b += circle(36, 46, 6, fill="#ffffff", sw=2) + circle(34, 47, 3, fill=INK, stroke=None)
        b += circle(58, 46, 6, fill="#ffffff", sw=2) + circle(56, 47, 3, fill=INK, stroke=None)
        b += path("M28 36 L42 40 M66 36 L52 40", stroke="#ffffff", sw=3)
    b += path("M40 60 C46 56 52 56 56 60", fill="none", stroke="#ffffff", sw=2.5)
    return svg(w, h, b)


def rail_marker():
    b = poly([(32, 4), (60, 56), (4, 56)], fill="#ffffff", sw=4)
    b += rect(28, 18, 8, 22, 4, fill=INK, stroke=None)
    b += circle(32, 48, 4.5, fill=INK, stroke=None)
    return svg(64, 64, b)


COINS = {
    "Bronze": ("#f0b070", "#b8642a", "#7a3a14"),
    "Silver": ("#ffffff", "#b8c8d8", "#6a7a8c"),
    "Gold": ("#fff27a", "#ffc020", "#c07010"),
    "Pearl": ("#ffffff", "#f0d8f0", "#b090c0"),
}


def coin(kind, frame):
    light, mid, dark = COINS[kind]
    widths = [1.0, 0.62, 0.18, 0.62]
    k = widths[frame]
    defs = rad("cn", [(0, light), (0.6, mid), (1, dark)], 0.35, 0.3, 0.8)
    cx, cy, r = 32, 32, 26
    b = ellipse(cx, cy, max(3, r * k), r, fill="url(#cn)")
    if kind == "Pearl":
        if frame == 0:
            b += ellipse(24, 22, 7, 5, fill="#ffffff", stroke=None, op=0.9)
            b += ellipse(40, 42, 6, 3, fill="#ffd8ff", stroke=None, op=0.7)
        elif k > 0.3:
            b += ellipse(cx - 3, 22, 3, 5, fill="#ffffff", stroke=None, op=0.9)
    else:
        if k > 0.3:
            b += ellipse(cx, cy, max(2, (r - 7) * k), r - 7, fill="none", stroke=dark, sw=2.5)
            if frame == 0:
                b += poly(star(cx, cy + 1, 10, 4.5), fill=light, stroke=dark, sw=2)
            b += ellipse(cx - 8 * k, 18, 5 * k, 3, fill="#ffffff", stroke=None, op=0.8)
        else:
            b += rect(cx - 1, 10, 2, 44, 1, fill="#ffffff", stroke=None, op=0.6)
    if frame == 3:  # the back of the spin: glint moved to the other side
        b += ellipse(cx + 6, 40, 3, 5, fill="#ffffff", stroke=None, op=0.6)
    return svg(64, 64, b, defs)


def make(root):
    o = "Actors/Obstacles"
    write(root, f"{o}/Rock_Small.svg", rock(2 * C, 2 * C, 11), "small rock", "2 x 2", "one look")
    write(root, f"{o}/Rock_Medium.svg", rock(3 * C, 2 * C, 12), "medium rock", "3 x 2", "one look")
    write(root, f"{o}/Rock_Large.svg", rock(4 * C, 2 * C, 13), "large rock", "4 x 2", "one look")
    write(root, f"{o}/Coral_Small.svg", coral(2 * C, 2 * C, 21, ("#ff7a6a", "#ffd23f")), "small coral", "2 x 2", "one look")
    write(root, f"{o}/Coral_Medium.svg", coral(3 * C, 2 * C, 22, ("#ff9a3a", "#fff27a")), "medium coral", "3 x 2", "one look")
    write(root, f"{o}/Coral_Large.svg", coral(4 * C, 2 * C, 23, ("#e8508a", "#ffd23f")), "large coral", "4 x 2", "one look")
    write(root, f"{o}/Shipwreck.svg", shipwreck(), "sunken ship", "4 x 3", "one look")
    write(root, f"{o}/Kelp_Short.svg", kelp(2 * C, 3 * C, 31, 2), "short kelp", "2 x 3", "one look")
    write(root, f"{o}/Kelp_Tall.svg", kelp(2 * C, 4 * C, 32, 2), "tall kelp", "2 x 4", "one look")
    write(root, f"{o}/Drift_Plank.svg", plank(), "drifting plank", "4 x 1", "one look")
    write(root, f"{o}/Swinging_Anchor.svg", anchor(), "anchor on its chain, hangs from the top centre (swing pivot)",
          "2 x 4", "one look; the game swings it")
    for f in range(2):
        write(root, f"{o}/Sea_Anemone_idle_{f}.svg", anemone(f), "sea anemone, tentacles sway", "2 x 2", f"Idle {f} of 0-1")
    write(root, f"{o}/Giant_Pufferfish_idle.svg", puffer(False), "giant pufferfish, calm", "4 x 4", "Idle")
    write(root, f"{o}/Giant_Pufferfish_puffed.svg", puffer(True), "giant pufferfish, puffed up with spikes", "4 x 4", "puffed")
    m = "Actors/Missiles"
    for f in range(2):
        write(root, f"{m}/Missile_swim_{f}.svg", torpedo_fish(f), "torpedo fish missile, swims left", "2 x 1", f"Idle {f} of 0-1")
        write(root, f"{m}/Hurdle_idle_{f}.svg", urchin(f), "spiky urchin hurdle missile, spines turn", "1.5 x 1.5", f"Idle {f} of 0-1")
    write(root, f"{m}/Missile_hit.svg", torpedo_fish(0, True), "torpedo fish, dazed", "2 x 1", "Hit")
    write(root, f"{m}/Hurdle_hit.svg", urchin(0, True), "spiky urchin, dazed", "1.5 x 1.5", "Hit")
    write(root, f"{m}/Rail_Marker.svg", rail_marker(), "missile warning marker at the right edge, white for tinting",
          "1 x 1", "one look; blinks by tint")
    for kind in COINS:
        for f in range(4):
            write(root, f"Actors/Coins/Coin_{kind}_{f}.svg", coin(kind, f), f"{kind.lower()} coin, spinning", "1 x 1",
                  f"Idle {f} of 0-3")
