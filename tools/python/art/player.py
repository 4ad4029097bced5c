"""The swimmer: a round diver in a little submarine suit, one set of frames per costume skin."""
from artlib import *

W, H = 128, 96

# skin: suit light, suit dark, accent, rim
SKINS = {
    "classic":  ("#ffd23f", "#f08a1c", "#1fb5c9", "#f4f7fa"),
    "sunny":    ("#fff27a", "#ffb020", "#ff6b5a", "#ffffff"),
    "coral":    ("#ff9a8a", "#e8505b", "#ffd23f", "#fff1e6"),
    "kelp":     ("#8fe07a", "#3a9a4a", "#ffd23f", "#f0ffe8"),
    "bubble":   ("#a8ecff", "#3fa8e0", "#ffffff", "#ffffff"),
    "navy":     ("#5a7fd6", "#22377a", "#ffd23f", "#f4f7fa"),
    "pearl":    ("#fdfaf2", "#c9c2d8", "#f7a8c8", "#ffffff"),
    "lantern":  ("#3fc0b0", "#16606a", "#ffe45a", "#e8fff8"),
    "turtle":   ("#c8e86a", "#6aa83a", "#8a5a2a", "#fffbe0"),
    "jelly":    ("#ffb8e8", "#d05ab0", "#a8f0ff", "#ffffff"),
    "nautilus": ("#ffe0b0", "#e07a30", "#b8401a", "#fff6e8"),
    "orca":     ("#4a5668", "#1a2230", "#ffffff", "#e8f0f8"),
    "mermaid":  ("#6ae0d0", "#1a9aa8", "#b070e0", "#f0fffc"),
    "abyss":    ("#7a5ac8", "#2a1a5a", "#5afff0", "#d8d0ff"),
}

BX, BY = 60, 54  # body centre


def defs_for(skin):
    light, dark, accent, rim = SKINS[skin]
    return (rad("suit", [(0, light), (0.7, light), (1, dark)], 0.4, 0.3, 0.8)
            + rad("glass", [(0, "#ffffff"), (0.35, "#bff4ff"), (1, "#3aa8d8")], 0.35, 0.3, 0.8)
            + rad("glow", [(0, "#fffbe0"), (0.5, "#ffe45a"), (1, "#ffe45a", 0)], 0.5, 0.5, 0.5))


def propeller(frame):
    light, dark = "#e8eef4", "#9fb2c4"
    hub = circle(22, 54, 5, fill="#c0ccd8")
    # seen from the side the blades turn: long, short, slanted
    if frame == 0:
        blades = ellipse(20, 42, 4, 10, fill=light) + ellipse(20, 66, 4, 10, fill=dark)
    elif frame == 1:
        blades = ellipse(19, 47, 5, 5, fill=dark) + ellipse(19, 61, 5, 5, fill=light)
    else:
        blades = (poly(rotate([(17, 34), (23, 34), (23, 52), (17, 52)], 20, 52, 25), fill=light)
                  + poly(rotate([(17, 56), (23, 56), (23, 74), (17, 74)], 20, 56, 25), fill=dark))
    shaft = rect(22, 51, 8, 6, 2, fill="#9fb2c4")
    return shaft + blades + hub


def fins(skin, frame):
    _, dark, accent, _ = SKINS[skin]
    if skin == "mermaid":
        ang = [-12, 0, 12][frame % 3]
        tail = path("M34 66 C24 70 18 72 12 66 C14 76 16 80 12 86 C22 84 28 82 38 74 Z", fill=accent)
        return g(tail, f"rotate({ang} 36 70)")
    ang = [-18, 0, 18][frame % 3]
    f1 = path("M46 76 C40 84 30 88 22 86 C26 80 34 76 42 72 Z", fill=dark)
    f2 = path("M58 80 C54 88 44 92 36 90 C40 84 48 80 54 76 Z", fill=accent)
    return g(f1, f"rotate({ang} 46 74)") + g(f2, f"rotate({-ang} 56 78)")


def accessory_back(skin):
    light, dark, accent, _ = SKINS[skin]
    if skin == "turtle":
        return (path("M30 50 C30 26 52 18 66 24 C58 30 50 40 48 54 Z", fill="#8a5a2a")
                + path("M36 44 L44 32 L54 30 L50 42 Z", fill="#b8863a", stroke="#5a3a1a", sw=2))
    if skin == "nautilus":
        return (circle(34, 40, 16, fill="#fff0d8")
                + path("M34 40 m0 -12 a12 12 0 1 1 -10 6 a9 9 0 1 0 10 -2 a5 5 0 1 1 -4 4", fill="none",
                       stroke=accent, sw=3))
    if skin == "jelly":
        t = ""
        for i, x in enumerate([34, 42, 50]):
            t += path(f"M{x} 70 C{x-6} 78 {x-2} 84 {x-10} 92", fill="none", stroke=accent, sw=3)
        return t
    return ""


def accessory_top(skin):
    light, dark, accent, _ = SKINS[skin]
    if skin == "classic":
        return (rect(56, 14, 5, 16, 2, fill="#9fb2c4") + circle(58.5, 12, 5, fill="#ff5a4a"))
    if skin == "sunny":
        return (ellipse(62, 30, 26, 6, fill="#ffe08a") + path("M46 30 C46 14 78 14 78 30 Z", fill="#ffd23f")
                + rect(46, 24, 32, 5, 2, fill=accent, stroke=None))
    if skin == "coral":
        return path("M56 30 L54 16 M54 22 L46 14 M56 24 L64 12 M62 18 L70 16", stroke="#e8505b", sw=7) + \
            path("M56 30 L54 16 M54 22 L46 14 M56 24 L64 12 M62 18 L70 16", stroke="#ff9a8a", sw=3)
    if skin == "kelp":
        return path("M58 30 C50 20 54 8 64 4 C62 14 66 22 58 30 Z", fill="#4ac45a") + \
            path("M60 28 C60 20 62 12 64 6", stroke="#2a7a3a", sw=2)
    if skin == "bubble":
        return (rect(57, 16, 4, 14, 2, fill="#9fb2c4") + circle(59, 10, 8, fill="#e8fbff", op=None)
                + circle(56, 7, 2.5, fill="#ffffff", stroke=None))
    if skin == "navy":
        return (path("M42 30 C42 16 78 14 80 28 Z", fill="#22377a") + rect(40, 26, 44, 7, 3, fill="#ffffff")
                + circle(62, 22, 3.5, fill="#ffd23f", sw=2))
    if skin == "pearl":
        return (path("M48 30 C48 18 70 18 70 30 Z", fill="#f7a8c8") + circle(59, 22, 6, fill="#ffffff")
                + circle(57, 20, 2, fill="#ffffff", stroke=None))
    if skin == "lantern":
        return (path("M60 30 C60 12 76 6 90 12", fill="none", sw=4) + path("M60 30 C60 12 76 6 90 12",
                                                                             stroke="#16606a", sw=2)
                + circle(92, 16, 12, fill="url(#glow)", stroke=None) + circle(92, 15, 6, fill="#ffe45a"))
    if skin == "orca":
        return path("M46 32 C50 18 56 8 64 4 C62 14 64 24 70 30 Z", fill="#1a2230")
    if skin == "mermaid":
        return poly([(50, 30), (50, 18), (56, 24), (61, 14), (66, 24), (72, 18), (72, 30)], fill="#ffd23f") + \
            circle(61, 24, 2.5, fill="#ff6b9a", sw=1.5)
    if skin == "abyss":
        return "".join(poly([(x - 5, 32), (x, y), (x + 5, 32)], fill="#2a1a5a") for x, y in
                       [(44, 16), (56, 10), (68, 14)])
    if skin == "jelly":
        return path("M40 34 C40 10 84 10 84 34 C78 30 72 34 66 30 C60 34 54 30 48 34 C46 32 42 32 40 34 Z",
                    fill="#ffb8e8", op=0.9)
    return ""


def body(skin):
    light, dark, accent, rim = SKINS[skin]
    b = ellipse(BX, BY, 36, 28, fill="url(#suit)")
    # accent band around the suit
    b += path(f"M38 34 C44 52 44 64 40 76", fill="none", stroke=accent, sw=6)
    b += path(f"M38 34 C44 52 44 64 40 76", fill="none", stroke=INK, sw=1.5, op=0.4)
    if skin == "orca":
        b += path("M44 72 C56 80 80 80 90 68 C76 72 58 72 44 72 Z", fill="#ffffff", sw=2)
    if skin == "abyss":
        b += circle(48, 62, 3, fill="#5afff0", stroke=None) + circle(58, 72, 2.5, fill="#5afff0", stroke=None)
    if skin == "bubble":
        b += circle(46, 62, 4, fill="#ffffff", op=0.7, sw=1.5) + circle(54, 72, 3, fill="#ffffff", op=0.7, sw=1.5)
    if skin == "kelp":
        b += path("M50 70 C54 64 60 66 62 72", fill="none", stroke="#2a7a3a", sw=2.5)
    # soft highlight
    b += ellipse(50, 38, 14, 6, fill="#ffffff", stroke=None, op=0.45)
    # little arm flipper
    b += path("M58 62 C64 70 72 72 76 68 C72 64 66 60 60 58 Z", fill=dark)
    return b


def helmet(skin, face):
    light, dark, accent, rim = SKINS[skin]
    h = circle(84, 46, 20, fill=rim, sw=OUT)
    h += circle(84, 46, 14.5, fill="url(#glass)", sw=2.5)
    if face == "normal":
        h += circle(89, 45, 4, fill=INK, stroke=None) + circle(90.5, 43.5, 1.5, fill="#ffffff", stroke=None)
        h += path("M84 53 C87 56 91 56 94 53", fill="none", sw=2)
        h += circle(80, 51, 2.5, fill="#ff8a9a", stroke=None, op=0.7)
    elif face == "hit":
        h += path("M85 41 L93 49 M93 41 L85 49", sw=2.5)
        h += ellipse(88, 55, 3, 2, fill=INK, stroke=None)
    else:  # happy escape face
        h += path("M85 45 C87 41 91 41 93 45", fill="none", sw=2.5)
        h += path("M82 51 C86 57 92 57 95 51 Z", fill="#ff6b6b", sw=2)
        h += circle(80, 50, 2.5, fill="#ff8a9a", stroke=None, op=0.7)
    if skin == "orca":
        h += ellipse(96, 36, 5, 3, fill="#ffffff", sw=1.5)
    h += ellipse(77, 38, 5, 3, fill="#ffffff", stroke=None, op=0.8)
    # bolts on the rim
    for ax, ay in [(84, 27.5), (102.5, 46), (84, 64.5)]:
        h += circle(ax, ay, 2, fill=dark, stroke=None)
    return h


def diver(skin, frame, face):
    return (accessory_back(skin) + fins(skin, frame) + propeller(frame) + body(skin)
            + accessory_top(skin) + helmet(skin, face))


def framed(body):
    # a tenth of room all round, so hats and lures stay inside when a frame tilts
    return g(body, "translate(7.7 6.2) scale(0.88)")


def bubbles(pts):
    return "".join(circle(x, y, r, fill="#e8fbff", sw=1.5, op=0.85) + circle(x - r * 0.35, y - r * 0.35, r * 0.3,
                                                                              fill="#ffffff", stroke=None)
                   for x, y, r in pts)


def make(root):
    for skin in SKINS:
        base = f"Actors/Player/{skin}"
        for f in range(3):
            write(root, f"{base}_swim_{f}.svg", svg(W, H, framed(diver(skin, f, "normal")), defs_for(skin)),
                  f"swimmer, {skin} skin, swim frame {f} (propeller and fins turn)", "1.5 x 1.1",
                  f"swim {f} of 0-2 (Move_Normal)")
        for state, ang in (("up", -16), ("down", 14)):
            tilt = g(diver(skin, 0 if state == "up" else 1, "normal"), f"translate(0 {2 if state == 'up' else -2}) "
                     f"rotate({ang} 64 50) scale(0.9)")
            write(root, f"{base}_{state}.svg", svg(W, H, framed(tilt), defs_for(skin)),
                  f"swimmer, {skin} skin, nose {'up while rising' if state == 'up' else 'down while sinking'}",
                  "1.5 x 1.1", "Move_Up" if state == "up" else "Move_Down")
        hit = g(diver(skin, 1, "hit"), "translate(6 4) rotate(-14 64 52) scale(0.9)")
        hit += "".join(poly(star(x, y, 6, 2.6), fill="#ffe45a", sw=2) for x, y in [(104, 16), (116, 30), (92, 8)])
        write(root, f"{base}_hit.svg", svg(W, H, framed(hit), defs_for(skin)),
              f"swimmer, {skin} skin, knocked back", "1.5 x 1.1", "Move_Hit")
        esc = bubbles([(16, 84, 5), (8, 70, 3.5), (24, 92, 3)])
        esc += g(diver(skin, 2, "happy"), "translate(8 2) rotate(-30 64 52) scale(0.86)")
        write(root, f"{base}_escape.svg", svg(W, H, framed(esc), defs_for(skin)),
              f"swimmer, {skin} skin, happy end-of-run escape upwards", "1.5 x 1.1", "Move_Escape")
