"""Collection treasures of the treasure table, one badge each."""
import math
from artlib import *


def badge(inner):
    defs = rad("tb", [(0, "#2a6aa0"), (1, "#0b2a44")], 0.5, 0.4, 0.6)
    b = circle(48, 48, 44, fill="url(#tb)", stroke="#ffc020", sw=4) + inner
    b += ellipse(34, 18, 14, 4, fill="#ffffff", stroke=None, op=0.35)
    return svg(96, 96, b, defs)


def compass():
    b = circle(48, 48, 28, fill="#ffd23f") + circle(48, 48, 21, fill="#ffffff")
    b += poly([(48, 28), (54, 48), (48, 52), (42, 48)], fill="#ff5a4a", sw=2)
    b += poly([(48, 68), (42, 48), (48, 44), (54, 48)], fill="#9fb2c4", sw=2)
    return b


def spyglass():
    b = g(rect(18, 40, 62, 16, 6, fill="#c0884a") + rect(18, 38, 14, 20, 4, fill="#ffd23f")
          + rect(62, 36, 20, 24, 5, fill="#ffd23f") + ellipse(82, 48, 4, 12, fill="#bff4ff", sw=2), "rotate(-25 48 48)")
    return b


def crown():
    return (poly([(20, 66), (18, 32), (34, 46), (48, 24), (62, 46), (78, 32), (76, 66)], fill="#ffc020")
            + rect(20, 62, 56, 10, 3, fill="#ffd23f") + circle(48, 46, 5, fill="#ff5a6a", sw=2)
            + circle(30, 56, 3.5, fill="#5ab8ff", sw=1.5) + circle(66, 56, 3.5, fill="#5ad46a", sw=1.5))


def necklace():
    b = path("M24 26 C24 60 72 60 72 26", fill="none", stroke="#ffc020", sw=4)
    for i in range(7):
        a = math.radians(160 - i * 23.3)
        b += circle(48 + 23 * math.cos(a), 28 + 24 * math.sin(a), 5, fill="#ffffff", sw=2)
    return b + path("M48 60 L40 70 L48 80 L56 70 Z", fill="#ff6b8a", sw=2.5)


def trident():
    b = rect(45, 36, 6, 48, 2, fill="#ffc020")
    b += path("M28 22 L28 40 C28 48 68 48 68 40 L68 22", fill="none", stroke=INK, sw=9)
    b += path("M28 22 L28 40 C28 48 68 48 68 40 L68 22", fill="none", stroke="#ffd23f", sw=5)
    b += poly([(48, 12), (54, 26), (42, 26)], fill="#ffd23f") + poly([(28, 12), (33, 24), (23, 24)], fill="#ffd23f")
    b += poly([(68, 12), (73, 24), (63, 24)], fill="#ffd23f")
    return b


def ancient_coin():
    return (circle(48, 48, 28, fill="#d8a060", stroke="#7a4a1a", sw=3) + circle(48, 48, 20, fill="none", stroke="#7a4a1a", sw=2)
            + path("M40 40 C40 30 56 30 56 40 C56 48 40 48 40 58 C40 66 56 66 56 58", fill="none", stroke="#7a4a1a", sw=3))


def comb():
    b = path("M20 40 C20 26 76 26 76 40 Z", fill="#f7a8c8") + rect(20, 38, 56, 8, 3, fill="#f7a8c8")
    for x in range(24, 76, 7):
        b += rect(x, 44, 4, 24, 2, fill="#fff0f6", sw=2)
    return b + circle(48, 32, 4, fill="#ffffff", sw=2)


def ship_bottle():
    b = path("M20 40 C20 32 28 30 60 30 L68 36 L80 36 L80 56 L68 56 L60 62 C28 62 20 60 20 52 Z", fill="#bff4ff", op=0.9)
    b += rect(80, 38, 8, 16, 2, fill="#c0884a")
    b += path("M30 52 L62 52 L56 58 L36 58 Z", fill="#a85a2a", sw=2) + rect(45, 34, 3, 18, 1, fill="#8a5a2a", sw=1.5)
    return b + poly([(48, 36), (58, 46), (48, 48)], fill="#ffffff", sw=1.5)


def star_map():
    b = path("M18 26 L40 20 L56 26 L78 20 L78 70 L56 76 L40 70 L18 76 Z", fill="#f0d890")
    b += path("M40 20 L40 70 M56 26 L56 76", sw=2, op=0.5)
    b += path("M26 62 C34 50 48 56 58 42 C62 36 68 36 70 32", fill="none", stroke="#c8403a", sw=2.5)
    return b + poly(star(68, 34, 7, 3), fill="#ffc020", sw=1.5)


def kraken_eye():
    return (ellipse(48, 48, 32, 22, fill="#fff27a") + circle(48, 48, 16, fill="#c86ae0", sw=2.5)
            + ellipse(48, 48, 4, 13, fill=INK, stroke=None) + circle(42, 42, 4, fill="#ffffff", stroke=None))


TREASURES = [("Compass", compass), ("Spyglass", spyglass), ("Crown", crown), ("Necklace", necklace),
             ("Trident", trident), ("AncientCoin", ancient_coin), ("Comb", comb), ("ShipBottle", ship_bottle),
             ("StarMap", star_map), ("KrakenEye", kraken_eye)]


def make(root):
    for name, fn in TREASURES:
        write(root, f"Actors/Treasures/Treasure_{name}.svg", badge(fn()), f"collection treasure {name}", "1 x 1",
              "one look")
