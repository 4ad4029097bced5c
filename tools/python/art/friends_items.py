"""Companions, items and boosters, triggers, the tutorial boss and effect sprites."""
import math
from artlib import *


def eyes(x, y, mood, gap=14, r=5.5):
    b = ""
    for ex in (x, x + gap):
        if mood == "happy":
            b += path(f"M{ex - 4} {y + 1} C{ex - 2} {y - 5} {ex + 2} {y - 5} {ex + 4} {y + 1}", fill="none", sw=3)
        else:
            b += circle(ex, y, r, fill="#ffffff", sw=2) + circle(ex + 1.5, y, r * 0.55, fill=INK, stroke=None)
            b += circle(ex + 2.5, y - 1.5, r * 0.2, fill="#ffffff", stroke=None)
    return b


def mouth(x, y, mood, w=8):
    if mood == "happy":
        return path(f"M{x - w} {y} C{x - w / 2} {y + w} {x + w / 2} {y + w} {x + w} {y} Z", fill="#ff6b6b", sw=2)
    return path(f"M{x - w / 2} {y} C{x - w / 4} {y + w / 2} {x + w / 4} {y + w / 2} {x + w / 2} {y}", fill="none", sw=2.5)


def hearts(pts):
    out = ""
    for x, y, s in pts:
        out += path(f"M{x} {y + s} C{x - s * 1.6} {y - s * 0.2} {x - s * 0.6} {y - s * 1.3} {x} {y - s * 0.3} "
                    f"C{x + s * 0.6} {y - s * 1.3} {x + s * 1.6} {y - s * 0.2} {x} {y + s} Z", fill="#ff6b8a", sw=2)
    return out


def seahorse(f, mood):
    bob = [0, -3][f]
    b = path(f"M52 {20 + bob} C70 {16 + bob} 74 {34 + bob} 62 {42 + bob} C52 {50 + bob} 66 {62 + bob} 58 {74 + bob} "
             f"C52 {84 + bob} 40 {84 + bob} 42 {74 + bob} C46 {78 + bob} 52 {74 + bob} 48 {66 + bob} "
             f"C40 {56 + bob} 38 {40 + bob} 44 {30 + bob} L30 {30 + bob} L34 {22 + bob} Z", fill="#ffb020")
    b += path(f"M46 {34 + bob} C40 {30 + bob} 36 {40 + bob} 40 {46 + bob}", fill="none", sw=2)
    b += path(f"M62 {20 + bob} L70 {12 + bob} L66 {24 + bob} Z M66 {32 + bob} L76 {28 + bob} L68 {38 + bob} Z", fill="#ff7a3a", sw=2)
    b += path(f"M52 {50 + bob} C46 {54 + bob} 46 {62 + bob} 50 {64 + bob}", fill="none", sw=2, op=0.5)
    b += eyes(52, 28 + bob, mood, gap=0, r=6)
    return b


def clownfish(f, mood):
    t = [-6, 6][f]
    b = path(f"M18 48 L6 {34 + t} L8 48 L6 {62 + t} Z", fill="#ff8a2a")
    b += ellipse(48, 48, 32, 22, fill="#ff8a2a")
    for x in (34, 54):
        b += path(f"M{x} 27 C{x + 6} 38 {x + 6} 58 {x} 69 L{x + 8} 68 C{x + 14} 56 {x + 14} 40 {x + 8} 28 Z",
                  fill="#ffffff", sw=2)
    b += path("M40 26 C44 16 56 16 60 26 Z", fill="#ff8a2a")
    b += eyes(66, 42, mood, gap=0, r=6) + mouth(72, 54, mood, 5)
    return b


def octopus(f, mood):
    b = ""
    for i in range(5):
        x = 24 + i * 12
        sway = [4, -4][f] * (1 if i % 2 else -1)
        d = f"M{x} 60 C{x + sway} 72 {x - sway} 80 {x + 6} 88"
        b += path(d, stroke=INK, sw=10) + path(d, stroke="#c86ae0", sw=5)
    b += path("M20 62 C14 20 82 20 76 62 C64 70 32 70 20 62 Z", fill="#d88af0")
    b += circle(36, 36, 4, fill="#b060d0", stroke=None) + circle(62, 32, 3, fill="#b060d0", stroke=None)
    b += eyes(40, 48, mood, 16) + mouth(48, 58, mood, 5)
    return b


def starfish(f, mood):
    rot = [-90, -84][f]
    b = poly(star(48, 50, 38, 17, 5, rot), fill="#ffb020")
    b += poly(star(48, 50, 26, 12, 5, rot), fill="#ffd23f", stroke=None, op=0.6)
    b += eyes(41, 46, mood, 14, 4.5) + mouth(48, 58, mood, 5)
    return b


def pufferfish(f, mood):
    b = path(f"M16 48 L4 {38 + [0, 6][f]} L6 48 L4 {60 - [0, 6][f]} Z", fill="#88c83a")
    for i in range(10):
        a = math.radians(i * 36 + 18)
        b += poly([(50 + 26 * math.cos(a - 0.2), 48 + 26 * math.sin(a - 0.2)), (50 + 36 * math.cos(a), 48 + 36 * math.sin(a)),
                   (50 + 26 * math.cos(a + 0.2), 48 + 26 * math.sin(a + 0.2))], fill="#fff0c0", sw=2)
    b += circle(50, 48, 28, fill="#b8e86a")
    b += path("M28 58 C36 72 64 72 74 58 C64 64 38 64 28 58 Z", fill="#ffffff", stroke=None, op=0.8)
    b += eyes(52, 42, mood, 14, 5) + mouth(64, 56, mood, 4)
    return b


def seaturtle(f, mood):
    fl = [-10, 10][f]
    b = g(path("M40 56 C30 70 16 74 8 70 C16 62 26 56 36 52 Z", fill="#5ac46a"), f"rotate({fl} 38 54)")
    b += g(path("M56 36 C60 22 70 14 80 14 C74 24 68 32 60 40 Z", fill="#5ac46a"), f"rotate({-fl} 58 38)")
    b += ellipse(74, 50, 13, 11, fill="#7ad47a")
    b += path("M14 56 C14 28 64 24 66 52 C56 62 24 64 14 56 Z", fill="#a8743a")
    b += path("M26 46 L36 36 L50 38 L54 50 L40 56 Z", fill="#c8944a", sw=2)
    b += eyes(74, 46, mood, 0, 4.5) + mouth(80, 54, mood, 3.5)
    return b


def jellyfish(f, mood):
    b = ""
    for i in range(4):
        x = 32 + i * 11
        s = [5, -5][f] * (1 if i % 2 else -1)
        b += path(f"M{x} 56 C{x + s} 66 {x - s} 76 {x + s} 88", fill="none", stroke="#c86ae0", sw=3)
    b += path("M18 58 C14 16 82 16 78 58 C70 52 64 60 56 54 C50 60 44 54 38 60 C30 54 24 60 18 58 Z", fill="#ffb8e8",
              op=0.92)
    b += ellipse(36, 32, 10, 5, fill="#ffffff", stroke=None, op=0.6)
    b += eyes(40, 42, mood, 16, 4.5) + mouth(48, 50, mood, 4)
    return b


def narwhal(f, mood):
    t = [-6, 6][f]
    b = path(f"M16 50 L2 {40 + t} L8 52 L2 {64 + t} Z", fill="#6a8ad0")
    b += path("M76 34 L94 18", stroke=INK, sw=6) + path("M76 34 L94 18", stroke="#fff0c0", sw=3)
    b += path("M12 52 C12 30 40 26 62 30 C80 32 84 46 80 56 C74 68 30 70 12 52 Z", fill="#8aaae8")
    b += path("M22 58 C36 68 66 68 80 56 C66 62 38 62 22 58 Z", fill="#e8f0ff", stroke=None)
    b += path("M40 58 C36 66 30 70 26 68 C30 62 34 58 38 56 Z", fill="#6a8ad0", sw=2)
    b += circle(30, 40, 3, fill="#6a8ad0", stroke=None) + circle(42, 36, 2.5, fill="#6a8ad0", stroke=None)
    b += eyes(66, 42, mood, 0, 5) + mouth(72, 52, mood, 4)
    return b


FRIENDS = [("Seahorse", seahorse), ("Clownfish", clownfish), ("Octopus", octopus), ("Starfish", starfish),
           ("Pufferfish", pufferfish), ("SeaTurtle", seaturtle), ("Jellyfish", jellyfish), ("Narwhal", narwhal)]


# --- items -------------------------------------------------------------------------------------

def bubble_shell(inner, booster=False):
    defs = rad("bb", [(0, "#ffffff", 0.0), (0.7, "#bff4ff", 0.25), (1, "#7ad8ff", 0.7)], 0.5, 0.5, 0.5)
    defs += lin("bf", [(0, "#ffe88a"), (1, "#f0a020")])
    if booster:
        b = rect(4, 4, 88, 88, 26, fill="url(#bf)", sw=4) + rect(12, 12, 72, 72, 20, fill="#1a4a7a", stroke=None)
        b += inner + ellipse(30, 16, 14, 4, fill="#ffffff", stroke=None, op=0.6)
    else:
        b = circle(48, 48, 42, fill="#1a6aa0", stroke=None, op=0.35) + inner
        b += circle(48, 48, 42, fill="url(#bb)", stroke="#ffffff", sw=3)
        b += ellipse(32, 26, 10, 6, fill="#ffffff", stroke=None, op=0.8)
    return svg(96, 96, b, defs)


def clock():
    b = circle(30, 24, 9, fill="#ff6b5a") + circle(66, 24, 9, fill="#ff6b5a")
    b += circle(48, 52, 26, fill="#ff6b5a") + circle(48, 52, 19, fill="#ffffff")
    b += path("M48 52 L48 38 M48 52 L58 58", sw=4)
    b += path("M36 76 L32 82 M60 76 L64 82", sw=4)
    return b


def coin_party():
    b = ""
    for x, y, c in [(34, 60, "#ffc020"), (60, 60, "#ffc020"), (47, 44, "#ffd23f"), (48, 66, "#f0b070")]:
        b += ellipse(x, y, 14, 14, fill=c) + poly(star(x, y + 1, 6, 2.8), fill="#fff8c0", sw=1.5)
    for x, y, c, a in [(24, 30, "#ff6b8a", 20), (70, 28, "#5ad46a", -30), (74, 50, "#5ab8ff", 40), (22, 46, "#c86ae0", -10)]:
        b += poly(rotate([(x - 4, y - 2), (x + 4, y - 2), (x + 4, y + 2), (x - 4, y + 2)], x, y, a), fill=c, sw=1.5)
    return b


def dash():
    b = poly([(22, 30), (44, 48), (22, 66), (32, 48)], fill="#5afff0")
    b += poly([(42, 26), (72, 48), (42, 70), (54, 48)], fill="#ffe45a")
    return b


def giant():
    b = path("M40 30 L40 22 L56 22 L56 30 C70 36 72 60 66 70 C60 80 36 80 30 70 C24 60 26 36 40 30 Z", fill="#ff6b8a")
    b += rect(38, 16, 20, 8, 3, fill="#c0884a")
    b += poly([(48, 40), (60, 54), (52, 54), (52, 66), (44, 66), (44, 54), (36, 54)], fill="#ffffff", sw=2.5)
    return b


def magnet():
    b = path("M26 30 L26 54 C26 80 70 80 70 54 L70 30 L56 30 L56 54 C56 64 40 64 40 54 L40 30 Z", fill="#ff5a4a")
    b += rect(26, 22, 14, 12, 2, fill="#e8eef4") + rect(56, 22, 14, 12, 2, fill="#e8eef4")
    b += path("M18 16 L24 22 M78 16 L72 22 M48 10 L48 18", stroke="#ffe45a", sw=3.5)
    return b


def hourglass():
    b = rect(26, 16, 44, 8, 3, fill="#c0884a") + rect(26, 72, 44, 8, 3, fill="#c0884a")
    b += path("M32 24 L64 24 C64 40 52 44 52 48 C52 52 64 56 64 72 L32 72 C32 56 44 52 44 48 C44 44 32 40 32 24 Z",
              fill="#e8fbff")
    b += path("M38 32 L58 32 C56 40 50 42 48 46 C46 42 40 40 38 32 Z", fill="#ffd23f", stroke=None)
    b += path("M36 70 C40 60 56 60 60 70 Z", fill="#ffd23f", stroke=None)
    return b


def treasure():
    b = path("M18 44 C18 24 78 24 78 44 Z", fill="#c0784a")
    b += rect(18, 44, 60, 32, 4, fill="#a85a2a")
    b += rect(18, 40, 60, 8, 2, fill="#ffc020") + rect(44, 40, 8, 36, 2, fill="#ffc020")
    b += rect(42, 50, 12, 12, 3, fill="#fff27a")
    b += poly(star(70, 22, 8, 3.5), fill="#ffffff", sw=2)
    return b


def make_items(root):
    I = "Actors/Items"
    items = [("Item_Clock", clock, False, "clock: adds time"),
             ("Item_CoinParty", coin_party, False, "coin party: coins everywhere"),
             ("Item_Dash", dash, False, "dash"),
             ("Item_Giant", giant, False, "giant potion"),
             ("Item_Magnet", magnet, False, "coin magnet"),
             ("Item_Hourglass", hourglass, False, "hourglass"),
             ("Item_Treasure", treasure, False, "treasure chest"),
             ("Booster_Dash", dash, True, "dash booster"),
             ("Booster_Magnet", magnet, True, "magnet booster"),
             ("Booster_Time", clock, True, "time booster")]
    for name, fn, booster, what in items:
        write(root, f"{I}/{name}.svg", bubble_shell(fn(), booster), what + (" (badge)" if booster else " in a bubble"),
              "1 x 1" if not booster else "1 x 1 (also booster slot icon)", "one look")


# --- triggers, boss, effects -------------------------------------------------------------------

def trigger(color, emblem):
    w, h = 64, 768
    defs = lin("tg", [(0, color, 0.0), (0.5, color, 0.45), (1, color, 0.0)], 0, 0, 1, 0)
    b = rect(0, 0, w, h, 0, fill="url(#tg)", stroke=None)
    b += rect(29, 0, 6, h, 3, fill="#ffffff", stroke=None, op=0.55)
    r = Rng(len(color) * 31 + ord(color[1]))
    for i in range(14):
        y = 24 + i * 54 + r.uni(-10, 10)
        b += circle(32 + r.uni(-14, 14), y, r.uni(3, 6), fill="#ffffff", stroke="#ffffff", sw=1.5, op=0.5)
    b += circle(32, 384, 26, fill=color) + emblem
    return svg(w, h, b, defs)


def boss(attack):
    w, h = 256, 192
    defs = lin("sh", [(0, "#8aa8c8"), (0.55, "#5a7aa0"), (1, "#e8f0f8")])
    b = path("M196 96 L248 52 L236 96 L248 144 Z", fill="#5a7aa0")  # tail at right: it swims left
    b += path("M110 40 L140 6 L150 44 Z", fill="#4a6a90")
    b += path("M20 100 C20 60 80 40 150 44 C200 48 214 80 214 96 C214 118 180 148 120 150 C60 150 20 132 20 100 Z",
              fill="url(#sh)")
    b += path("M110 130 L126 170 L140 134 Z", fill="#4a6a90")
    for x in (92, 102, 112):
        b += path(f"M{x} 84 C{x - 4} 96 {x - 4} 104 {x} 114", fill="none", sw=2.5, op=0.6)
    if attack:
        b += path("M20 100 C30 120 56 132 80 124 L70 100 Z", fill="#c83a4a")
        b += "".join(poly([(x, 104), (x + 5, 114), (x + 10, 104)], fill="#ffffff", sw=1.5) for x in (30, 42, 54))
        b += circle(54, 78, 9, fill="#ffffff") + circle(52, 79, 5, fill="#c8203a", stroke=None)
        b += path("M40 64 L64 72", sw=4)
    else:
        b += path("M24 108 C40 118 60 118 76 110", fill="none", sw=3)
        b += circle(54, 80, 9, fill="#ffffff") + circle(51, 81, 5, fill=INK, stroke=None)
        b += circle(50, 79, 2, fill="#ffffff", stroke=None)
    b += ellipse(110, 58, 36, 6, fill="#ffffff", stroke=None, op=0.35)
    return svg(w, h, b, defs)


def make_effects(root):
    E = "Effects"
    defs = lin("sl", [(0, "#ffffff", 0.0), (0.7, "#ffffff", 0.6), (1, "#ffffff", 0.95)], 0, 0, 1, 0)
    write(root, f"{E}/Speed_Line.svg", svg(256, 16, rect(0, 5, 256, 6, 3, fill="url(#sl)", stroke=None), defs),
          "speed streak, fades to the left", "4 x 0.25", "one look; several scroll left during the dash")
    bub = (circle(32, 32, 26, fill="#bff4ff", stroke="#ffffff", sw=3, op=0.55) + circle(32, 32, 26, fill="none",
                                                                                        stroke="#ffffff", sw=3)
           + ellipse(22, 20, 8, 5, fill="#ffffff", stroke=None, op=0.9) + circle(42, 44, 3, fill="#ffffff", stroke=None, op=0.6))
    write(root, f"{E}/Bubble.svg", svg(64, 64, bub), "air bubble", "0.25 to 1 (scaled)", "one look")
    for f, (r1, r2, rot) in enumerate([(28, 6, -90), (20, 5, -45)]):
        b = poly(star(32, 32, r1, r2, 4, rot), fill="#fffbe0", stroke="#ffe45a", sw=2)
        b += circle(32, 32, 5, fill="#ffffff", stroke=None)
        write(root, f"{E}/Sparkle_{f}.svg", svg(64, 64, b), "twinkle for coins and pick-ups", "0.5 to 1", f"{f} of 0-1")
    defs = rad("hf", [(0, "#ffffff"), (0.4, "#fffbe0", 0.9), (1, "#ffe45a", 0.0)], 0.5, 0.5, 0.5)
    b = circle(64, 64, 62, fill="url(#hf)", stroke=None)
    b += poly(star(64, 64, 58, 24, 8, -90), fill="#ffffff", stroke="#ffd23f", sw=3, op=0.85)
    write(root, f"{E}/Hit_Flash.svg", svg(128, 128, b, defs), "bang when something is hit", "2 x 2", "one look; scale and fade")
    defs = rad("fb", [(0, "#ffffff", 0.0), (0.75, "#bff4ff", 0.2), (1, "#7ad8ff", 0.75)], 0.5, 0.5, 0.5)
    b = circle(64, 64, 58, fill="url(#fb)", stroke="#ffffff", sw=4) + ellipse(40, 34, 14, 8, fill="#ffffff", stroke=None, op=0.85)
    b += circle(92, 94, 5, fill="#ffffff", stroke=None, op=0.7)
    write(root, f"{E}/Friend_Bubble.svg", svg(128, 128, b, defs), "bubble holding a companion to rescue (draw over it)",
          "2 x 2", "one look (Bubble state)")
    b = ""
    for i in range(8):
        a = math.radians(i * 45)
        b += path(f"M{48 + 22 * math.cos(a):.1f} {48 + 22 * math.sin(a):.1f} L{48 + 40 * math.cos(a):.1f} "
                  f"{48 + 40 * math.sin(a):.1f}", stroke="#ffe45a", sw=5)
    b += circle(48, 48, 16, fill="none", stroke="#ffffff", sw=4)
    write(root, f"{E}/Coin_Get.svg", svg(96, 96, b), "burst when a coin is taken", "1 x 1", "one look; scale and fade")
    defs = rad("da", [(0, "#5afff0", 0.0), (0.7, "#5afff0", 0.25), (1, "#ffffff", 0.7)], 0.5, 0.5, 0.5)
    b = ellipse(96, 64, 90, 56, fill="url(#da)", stroke="#ffffff", sw=3, op=0.9)
    for y in (34, 64, 94):
        b += path(f"M10 {y} L50 {y}", stroke="#ffffff", sw=4, op=0.8)
    write(root, f"{E}/Dash_Aura.svg", svg(192, 128, b, defs), "glow around the swimmer during a dash", "3 x 2", "one look")
    b = circle(64, 64, 58, fill="none", stroke="#ffe45a", sw=6, op=0.9) + circle(64, 64, 50, fill="#ffe45a", stroke=None, op=0.2)
    write(root, f"{E}/Shield_Ring.svg", svg(128, 128, b), "ring while the swimmer cannot be hurt", "2 x 2", "one look; blinks")


def make(root):
    F = "Actors/Friends"
    for name, fn in FRIENDS:
        for f in range(2):
            write(root, f"{F}/Friend_{name}_idle_{f}.svg", svg(96, 96, fn(f, "idle"), inset=0.92), f"companion {name}, swimming",
                  "1.2 x 1.2", f"MoveF/MoveUp/MoveDown {f} of 0-1")
        happy = fn(0, "happy") + hearts([(80, 18, 7), (16, 22, 5)])
        write(root, f"{F}/Friend_{name}_happy.svg", svg(96, 96, happy, inset=0.92), f"companion {name}, happy when rescued",
              "1.2 x 1.2", "happy (Hit / rescue)")
    make_items(root)
    T = "Actors/Triggers"
    write(root, f"{T}/Trigger_Missile.svg", trigger("#ff6b5a", poly(star(32, 384, 18, 8, 8), fill="#ffffff", sw=2.5)),
          "trigger line that sets off missiles", "1 x 12", "one look")
    write(root, f"{T}/Trigger_Item.svg", trigger("#ffc020", poly(star(32, 386, 18, 8), fill="#ffffff", sw=2.5)),
          "trigger line that brings an item", "1 x 12", "one look")
    write(root, f"{T}/Trigger_Friend.svg", trigger("#ff6b8a", hearts([(32, 386, 12)])),
          "trigger line that brings a companion", "1 x 12", "one look")
    write(root, "Actors/Boss/Boss_idle.svg", boss(False),
          "tutorial boss shark, swims left", "4 x 3", "Idle")
    write(root, "Actors/Boss/Boss_attack.svg", boss(True), "tutorial boss shark, biting", "4 x 3", "Attack")
    make_effects(root)
