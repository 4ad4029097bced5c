"""In-run HUD pieces, in the rounded white-and-navy look of the interface art."""
from artlib import *
from friends_items import clock, treasure

NAVY = "#0b2a44"


def plate(icon, w=256, h=64):
    """A counter plate: navy glass with a white rim, an icon disc on the left, room for text."""
    defs = lin("pl", [(0, "#1a4a7a", 0.9), (1, "#0b2a44", 0.9)])
    defs += lin("disc", [(0, "#ffffff"), (1, "#d6e2ea")])
    b = rect(26, 10, w - 30, h - 20, (h - 20) / 2, fill="url(#pl)", stroke="#ffffff", sw=3)
    b += ellipse(w / 2 + 10, 16, w / 2 - 50, 3, fill="#ffffff", stroke=None, op=0.25)
    b += circle(32, 32, 28, fill="url(#disc)", stroke=NAVY, sw=3) + icon
    return svg(w, h, b, defs)


def coin_icon(cx=32, cy=32, r=18):
    return (circle(cx, cy, r, fill="#ffc020", stroke="#c07010", sw=2.5)
            + poly(star(cx, cy + 1, r * 0.5, r * 0.22), fill="#fff27a", stroke="#c07010", sw=1.5))


def flag_icon():
    b = rect(20, 14, 4, 36, 2, fill=NAVY, stroke=None)
    for i in range(3):
        for j in range(2):
            b += rect(24 + i * 7, 16 + j * 7, 7, 7, 0, fill=NAVY if (i + j) % 2 else "#ffffff", stroke=None)
    return b + rect(24, 16, 21, 14, 1, fill="none", sw=2)


def score_icon():
    return poly(star(32, 33, 19, 8.5), fill="#ffd23f", stroke="#c07010", sw=2.5)


def rate_icon():
    return poly([(16, 44), (28, 30), (36, 38), (48, 22)], fill="none", stroke="#3ab04a", sw=5) + \
        poly([(40, 20), (50, 20), (50, 30)], fill="#3ab04a", stroke="#3ab04a", sw=2)


def treasure_icon():
    return g(treasure(), "translate(6 6) scale(0.55)")


def bar(name_fill, colors, w=512, h=48, frame=True):
    if frame:
        defs = lin("fr", [(0, "#ffffff"), (0.6, "#f4f4f4"), (1, "#d2dae0")])
        b = rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill="url(#fr)", stroke=NAVY, sw=3)
        b += rect(10, 10, w - 20, h - 20, (h - 20) / 2, fill="#0b2a44", stroke=None, op=0.85)
        return svg(w, h, b, defs)
    defs = lin("fi", [(i / (len(colors) - 1), c) for i, c in enumerate(colors)], 0, 0, 1, 0)
    b = rect(0, 0, w, h, h / 2, fill="url(#fi)", stroke=None)
    b += rect(h / 4, h * 0.15, w - h / 2, h * 0.22, h * 0.11, fill="#ffffff", stroke=None, op=0.45)
    return svg(w, h, b, defs)


def pause_button():
    defs = lin("shade", [(0, "#ffffff"), (0.6, "#f4f4f4"), (1, "#d2dae0")])
    b = circle(48, 48, 44, fill="url(#shade)", stroke=NAVY, sw=3)
    b += rect(32, 28, 11, 40, 4, fill=NAVY, stroke=None) + rect(53, 28, 11, 40, 4, fill=NAVY, stroke=None)
    return svg(96, 96, b, defs)


def slot(active):
    defs = lin("sf", [(0, "#ffffff"), (1, "#d6e2ea")])
    b = rect(4, 4, 88, 88, 28, fill="url(#sf)", stroke=NAVY, sw=3)
    b += rect(14, 14, 68, 68, 20, fill="#0b2a44", stroke=None, op=0.8 if active else 0.35)
    if active:
        b += rect(4, 4, 88, 88, 28, fill="none", stroke="#ffc020", sw=5)
    else:
        b += path("M48 36 L48 60 M36 48 L60 48", stroke="#ffffff", sw=6, op=0.7)
    return svg(96, 96, b, defs)


def fever_frame():
    w, h = 384, 64
    defs = lin("ff", [(0, "#ffffff"), (1, "#d6e2ea")])
    b = rect(40, 14, w - 44, h - 28, (h - 28) / 2, fill="url(#ff)", stroke=NAVY, sw=3)
    b += rect(48, 21, w - 60, h - 42, (h - 42) / 2, fill=NAVY, stroke=None, op=0.85)
    b += circle(32, 32, 28, fill="#ff6b5a", stroke=NAVY, sw=3)
    b += path("M36 12 L22 36 L32 36 L28 52 L44 26 L34 26 Z", fill="#fff27a", sw=2)
    return svg(w, h, b, defs)


def heart(full):
    d = "M32 54 C10 40 6 26 14 16 C22 8 30 12 32 20 C34 12 42 8 50 16 C58 26 54 40 32 54 Z"
    if full:
        return svg(64, 64, path(d, fill="#ff5a6a", stroke=NAVY, sw=3)
                   + ellipse(22, 22, 5, 3.5, fill="#ffffff", stroke=None, op=0.8))
    return svg(64, 64, path(d, fill="#0b2a44", stroke="#ffffff", sw=3, op=0.7))


def hit_indicator():
    # red glow along the screen edges, shown briefly when the swimmer is hit
    w, h = 640, 360
    defs = lin("l", [(0, "#ff2a3a", 0.7), (1, "#ff2a3a", 0.0)], 0, 0, 1, 0)
    defs += lin("r", [(0, "#ff2a3a", 0.0), (1, "#ff2a3a", 0.7)], 0, 0, 1, 0)
    defs += lin("t", [(0, "#ff2a3a", 0.7), (1, "#ff2a3a", 0.0)])
    defs += lin("b", [(0, "#ff2a3a", 0.0), (1, "#ff2a3a", 0.7)])
    b = (rect(0, 0, 80, h, 0, fill="url(#l)", stroke=None) + rect(w - 80, 0, 80, h, 0, fill="url(#r)", stroke=None)
         + rect(0, 0, w, 50, 0, fill="url(#t)", stroke=None) + rect(0, h - 50, w, 50, 0, fill="url(#b)", stroke=None))
    return svg(w, h, b, defs)


def note_plate():
    defs = lin("np", [(0, "#ffffff"), (1, "#d6e2ea")])
    return svg(192, 56, rect(3, 3, 186, 50, 25, fill="url(#np)", stroke=NAVY, sw=3), defs)


def level_marker():
    b = path("M32 60 L18 38 C8 22 20 6 32 6 C44 6 56 22 46 38 Z", fill="#ffd23f", stroke=NAVY, sw=3)
    return svg(64, 64, b + circle(32, 26, 9, fill="#ffffff", stroke=NAVY, sw=2.5))


def nice_badge():
    """A gold star burst with a white star: the "nice" note for a close pass."""
    defs = rad("nb", [(0, "#fff6a8"), (0.6, "#ffd23f"), (1, "#ff9a20")])
    b = poly(star(48, 48, 44, 32, n=12, rot=-90), fill="url(#nb)", stroke=NAVY, sw=3)
    b += poly(star(48, 50, 22, 9.5), fill="#ffffff", stroke=NAVY, sw=2.5)
    b += ellipse(34, 28, 7, 4, fill="#ffffff", stroke=None, op=0.7)
    return svg(96, 96, b, defs)


def fever_button():
    """The fever button, ready: a glowing coral disc with the bolt."""
    defs = rad("fb", [(0, "#ffb09a"), (0.7, "#ff6b5a"), (1, "#e0443a")])
    b = circle(48, 48, 44, fill="#fff27a", stroke=None, op=0.35)
    b += circle(48, 48, 36, fill="url(#fb)", stroke=NAVY, sw=3)
    b += path("M53 20 L33 52 L46 52 L41 76 L64 42 L50 42 Z", fill="#fff27a", stroke=NAVY, sw=2.5)
    return svg(96, 96, b, defs)


def celebration_burst():
    """Rays and confetti around the middle of the screen as the goal passes."""
    w, h = 640, 360
    cx, cy = w / 2, h / 2
    b = ""
    for i in range(16):
        tri = rotate([(cx - 14, cy), (cx + 14, cy), (cx, cy - 170)], cx, cy, i * 22.5)
        b += poly(tri, fill="#fff27a", stroke=None, op=0.22 if i % 2 else 0.12)
    colors = ["#ff6b5a", "#ffd23f", "#5ad46a", "#3ad8e8", "#ffffff", "#b07cff"]
    for i in range(36):
        x = (i * 97) % w
        y = (i * 53 + (i % 5) * 31) % h
        c = colors[i % len(colors)]
        if i % 3 == 0:
            b += circle(x, y, 5 + i % 4, fill=c, stroke=None, op=0.9)
        else:
            b += poly(rotate([(x - 8, y - 3), (x + 8, y - 3), (x + 8, y + 3), (x - 8, y + 3)], x, y, i * 37),
                      fill=c, stroke=None, op=0.9)
    return svg(w, h, b)


def skill_mask():
    """The cool-down cover of the skill slot, filled round as the skill runs out."""
    return svg(96, 96, rect(4, 4, 88, 88, 28, fill="#02101c", stroke=None, op=0.65))


def make(root):
    U = "HUD"
    write(root, f"{U}/TimeBar_Frame.svg", bar("", [], frame=True), "time bar frame", "8 x 0.75 (stretches)", "one look")
    write(root, f"{U}/TimeBar_Fill.svg", bar("", ["#ff6b5a", "#ffd23f", "#5ad46a", "#3ad8e8"], 496, 28, False),
          "time bar fill, red (little time) to teal", "7.75 x 0.45 (filled by amount)", "one look")
    write(root, f"{U}/LevelBar_Fill.svg", bar("", ["#5ab8ff", "#a8ecff"], 496, 28, False), "level progress fill",
          "7.75 x 0.45 (filled by amount)", "one look")
    write(root, f"{U}/LevelBar_Marker.svg", level_marker(), "the swimmer's place on the level bar", "1 x 1", "one look")
    write(root, f"{U}/Plate_Distance.svg", plate(flag_icon()), "distance plate, text on the right", "4 x 1", "one look")
    write(root, f"{U}/Plate_Coin.svg", plate(coin_icon()), "coin counter plate", "4 x 1", "one look")
    write(root, f"{U}/Plate_Score.svg", plate(score_icon()), "score plate", "4 x 1", "one look")
    write(root, f"{U}/Plate_ScoreRate.svg", plate(rate_icon()), "score rate plate", "4 x 1", "one look")
    write(root, f"{U}/Plate_Treasure.svg", plate(treasure_icon()), "treasure counter plate", "4 x 1", "one look")
    write(root, f"{U}/Pause_Button.svg", pause_button(), "pause button", "1.5 x 1.5", "one look")
    write(root, f"{U}/Booster_Slot.svg", slot(False), "empty booster / skill slot", "1.5 x 1.5", "one look")
    write(root, f"{U}/Booster_Slot_Active.svg", slot(True), "booster / skill slot holding something, gold rim",
          "1.5 x 1.5", "one look (icon drawn inside)")
    write(root, f"{U}/Fever_Gauge_Frame.svg", fever_frame(), "fever gauge frame with its bolt badge", "6 x 1", "one look")
    write(root, f"{U}/Fever_Gauge_Fill.svg", bar("", ["#ff6b5a", "#ffb020", "#fff27a"], 320, 22, False),
          "fever gauge fill", "5 x 0.35 (filled by amount)", "one look")
    write(root, f"{U}/Heart_Full.svg", heart(True), "life / hit indicator heart, full", "1 x 1", "one look")
    write(root, f"{U}/Heart_Empty.svg", heart(False), "life / hit indicator heart, lost", "1 x 1", "one look")
    write(root, f"{U}/Hit_Indicator.svg", hit_indicator(), "red screen-edge glow on a hit (stretch to the screen)",
          "whole screen", "one look; fades")
    write(root, f"{U}/Note_Plate.svg", note_plate(), "plate behind a floating note (time +/-)", "3 x 0.9", "one look")
    write(root, f"{U}/Coin_Icon.svg", svg(64, 64, coin_icon(32, 32, 26)), "small coin for flying icons", "0.5 x 0.5", "one look")
    write(root, f"{U}/Treasure_Icon.svg", svg(64, 64, g(treasure(), "translate(-2 -2) scale(0.7)")),
          "small chest for flying icons", "0.5 x 0.5", "one look")
    write(root, f"{U}/Clock_Icon.svg", svg(96, 96, clock()), "clock beside the time bar", "1 x 1", "one look")
    write(root, f"{U}/Nice_Badge.svg", nice_badge(), "star burst of a \"nice\" note", "1.5 x 1.5", "one look; rises")
    write(root, f"{U}/Fever_Button.svg", fever_button(), "fever button, ready to press", "1.5 x 1.5", "one look")
    write(root, f"{U}/Celebration_Burst.svg", celebration_burst(), "rays and confetti as the goal passes (stretch to the screen)",
          "whole screen", "one look")
    write(root, f"{U}/Skill_Mask.svg", skill_mask(), "cool-down cover of the skill slot (filled radially)", "1.5 x 1.5",
          "one look")
