#!/usr/bin/env python3
"""Writes the game's designed content tables into content/Tables and content/Texts.

The course (levels, patterns, coin figures) comes from content_draft_course.py,
the texts from content_draft_texts.py. Run tools/content_draft_check.py after it.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import content_draft_course as course  # noqa: E402
import content_draft_texts as texts    # noqa: E402
from content_draft_course import (CLOCK, COIN_PARTY, DASH, GIANT, MAGNET, HOURGLASS,  # noqa: E402
                                  TREASURE, TRIG_MISSILE, TRIG_ITEM, TRIG_FRIEND)

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")


def cell(v):
    if isinstance(v, float):
        s = ("%.3f" % v).rstrip("0")
        return s + "0" if s.endswith(".") else s
    if isinstance(v, (list, tuple)):
        return ";".join(str(x) for x in v)
    s = str(v)
    if s != s.strip() or any(ch in s for ch in ',"\r\n'):
        s = '"' + s.replace('"', '""') + '"'
    return s


def write(rel, rows):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        for r in rows:
            f.write(",".join(cell(v) for v in r) + "\n")
    return len(rows)


# ---------------------------------------------------------------------------
# The course.

CELL = 0.55  # world units per cell the speeds are tuned for (play area about 6.6 units tall)

# Stage ends in cells; speeds are chosen in cells per second and written in world units.
SPEED_STAGES = [(300, 9.0), (800, 10.0), (1400, 11.0), (2100, 12.0), (2900, 13.0),
                (3800, 14.0), (4800, 15.0), (6000, 16.0), (7500, 17.0), (0, 18.0)]

# start, length, tier, AddTime
LEVELS = [
    (0, 400, 1, 26), (400, 400, 1, 26), (800, 500, 2, 28), (1300, 500, 3, 28),
    (1800, 600, 3, 30), (2400, 600, 4, 30), (3000, 700, 5, 32), (3700, 700, 5, 32),
    (4400, 800, 6, 32), (5200, 800, 7, 32), (6000, 1000, 7, 38), (7000, 2000, 8, 70),
]
PATTERNS_PER_LEVEL = 3
ITEM_ROTATION = [MAGNET, COIN_PARTY, DASH, GIANT, HOURGLASS, MAGNET, DASH, COIN_PARTY, GIANT]


def level_events(n, k, length, tier):
    clocks = 3 if length < 1000 else 4 if length < 2000 else 7
    extra = 1 + (length >= 600) + (length >= 1000) + (length >= 2000)
    items = [ITEM_ROTATION[(n * 2 + k + i) % len(ITEM_ROTATION)] for i in range(extra)]
    if n % 2 == 1 or k == 2:
        items.append(TREASURE)
    triggers = [TRIG_FRIEND, TRIG_ITEM]
    if tier >= 2:
        triggers.append(TRIG_MISSILE)
    if length >= 800:
        triggers.append(TRIG_FRIEND)
    if length >= 2000:
        triggers += [TRIG_MISSILE, TRIG_ITEM]
    return clocks, items, triggers


def build_course():
    patterns, level_rows = [], []
    idx = 0
    for n, (start, length, tier, add) in enumerate(LEVELS):
        ids = []
        for k in range(PATTERNS_PER_LEVEL):
            idx += 1
            clocks, items, triggers = level_events(n, k, length, tier)
            p = course.Pattern(idx, length, tier, 7919 * idx + 13, clocks, items, triggers)
            patterns.append(p.build())
            ids.append(idx)
        level_rows.append([n + 1, start, length, ids, [1] * len(ids), add])
    rows, rid = [], 1
    for p in patterns:
        r = p.rows(rid)
        rid += len(r)
        rows += r
    return level_rows, rows, patterns


def speed_rows():
    out, lo = [], 0
    for i, (hi, cps) in enumerate(SPEED_STAGES, start=1):
        out.append([i, lo, hi, round(cps * CELL, 2)])
        lo = hi
    return out


OBSTACLE_LOOKS = [
    (1, "Rock_Small"), (2, "Rock_Medium"), (3, "Rock_Large"), (4, "Coral_Small"),
    (5, "Coral_Medium"), (6, "Coral_Large"), (7, "Shipwreck"), (8, "Kelp_Short"),
    (9, "Kelp_Tall"), (10, "Drift_Plank"), (11, "Swinging_Anchor"), (12, "Sea_Anemone"),
    (13, "Giant_Pufferfish"), (40, "Coin_Bronze"), (41, "Coin_Silver"), (42, "Coin_Gold"),
    (43, "Coin_Pearl"),
]

# Missile patterns: id, aimed count, type, height keys.
MISSILE_PATTERNS = [
    (1, 0, 0, [100]), (2, 0, 0, [10]), (3, 0, 0, [50]), (4, 0, 0, [10, 20]),
    (5, 0, 0, [90, 100]), (6, 0, 0, [10, 20, 30]), (7, 0, 0, [80, 90, 100]),
    (8, 0, 0, [10, 100]), (9, 0, 0, [10, 20, 90, 100]), (10, 0, 0, [40, 50, 60]),
    (11, 0, 0, [10, 20, 30, 40, 50]), (12, 0, 0, [60, 70, 80, 90, 100]),
    (21, 0, 1, [10, 30, 50, 70, 90]), (22, 0, 1, [100, 80, 60, 40, 20]),
    (23, 0, 1, [50, 10, 90]), (24, 0, 1, [30, 70, 30, 70]),
    (25, 0, 1, [10, 20, 30, 100, 90, 80]),
    (31, 1, 2, [50]), (32, 2, 2, [50]), (33, 3, 2, [50]), (34, 4, 2, [50]), (35, 5, 2, [50]),
]

# id, round_max, time_min, time_max, patterns
MISSILE_LEVELS = [
    (1, 1, 12, 16, [1]),
    (2, 4, 10, 15, [1, 2, 3, 31]),
    (3, 8, 9, 13, [2, 3, 4, 5, 31, 21]),
    (4, 13, 8, 12, [4, 5, 6, 7, 8, 32, 22]),
    (5, 19, 7, 11, [6, 7, 8, 9, 10, 32, 23, 24]),
    (6, 26, 6, 10, [8, 9, 10, 11, 12, 33, 23, 24, 25]),
    (7, 0, 5, 9, [9, 10, 11, 12, 33, 34, 35, 25, 22]),
]

# Companions: id, template
FRIENDS = [(11, "Seahorse"), (12, "Clownfish"), (13, "Octopus"), (14, "Starfish"),
           (15, "Pufferfish"), (16, "SeaTurtle"), (17, "Jellyfish"), (18, "Narwhal")]

FRIEND_LEVELS = [
    (1, 2, 8, 14, [11, 12]),
    (2, 5, 10, 16, [11, 12, 13]),
    (3, 9, 10, 16, [12, 13, 14, 15]),
    (4, 14, 12, 18, [13, 14, 15, 16]),
    (5, 0, 12, 20, [14, 15, 16, 17, 18]),
]

# Collection friends: id, companion, picture, rescues needed, reward type (1 coins, 2 diamonds), amount
FRIEND_REWARDS = [
    (1, 11, 10, 1, 500), (2, 12, 10, 1, 800), (3, 13, 15, 2, 10), (4, 14, 15, 1, 1500),
    (5, 15, 20, 2, 20), (6, 16, 20, 1, 3000), (7, 17, 25, 2, 30), (8, 18, 30, 2, 50),
]

TRIGGERS = [
    (91, 1, [5, 6, 7, 10, 21, 22, 32], [15, 15, 15, 10, 15, 15, 15], 2),
    (92, 2, [CLOCK, COIN_PARTY, DASH, GIANT, MAGNET, HOURGLASS, TREASURE],
     [30, 15, 12, 10, 15, 8, 10], 1),
    (93, 3, [11, 12, 13, 14, 15, 16, 17, 18], [20, 20, 16, 14, 10, 8, 7, 5], 1),
]

# Skills: id, type, time, value
SKILLS = [
    (1, 12, 4, 30.0),      # dash item
    (2, 14, 6, 1.8),       # giant item
    (3, 13, 8, 0.0),       # magnet item
    (4, 12, 6, 34.0),      # start dash booster (its slot icon fades when it ends)
    (5, 15, 5, 36.0),      # fever dash
    (6, 17, 0, 5.0),       # clock
    (7, 16, 0, 6.0),       # coin party
    (8, 18, 0, 1.0),       # treasure box
    (9, 17, 0, 3.0),       # hourglass: a little time now ...
    (10, 11, 0, 1.0),      # ... and every timed item lasts longer for the rest of the run
    (11, 13, 15, 0.0),     # magnet booster
    (12, 1, 0, 10.0),      # extra time booster
    (101, 10, 0, 0.02), (102, 10, 0, 0.05), (103, 10, 0, 0.10), (104, 10, 0, 0.15),
    (111, 1, 0, 1.0), (112, 1, 0, 2.0), (113, 1, 0, 3.0),
    (121, 2, 0, 0.5), (122, 2, 0, 1.0),
    (131, 3, 0, 2.0), (132, 3, 0, 4.0),
    (141, 4, 0, 1.0), (142, 4, 0, 2.0),
    (151, 5, 0, 1.0), (152, 5, 0, 2.0),
    (161, 6, 0, 2.0), (162, 6, 0, 4.0),
    (171, 7, 0, 1.0), (172, 7, 0, 2.0),
    (181, 8, 0, 0.1), (182, 8, 0, 0.2),
    (191, 9, 0, 1.0), (192, 9, 0, 2.0),
    (201, 11, 0, 0.5), (202, 11, 0, 1.0),
]

SKILL_TYPES = [
    (0, "", 1), (1, "", 1), (2, "", 1), (3, "", 1), (4, "", 1), (5, "", 1), (6, "", 1),
    (7, "", 1), (8, "", 1), (9, "", 1), (10, "", 1), (11, "", 1),
    (12, "Skill_Dash", 0), (13, "Skill_Magnet", 1), (14, "Skill_Giant", 0),
    (15, "Skill_FeverDash", 0), (16, "", 1), (17, "", 1), (18, "", 1),
]

ITEMS = [
    (CLOCK, "Item_Clock", [6]), (COIN_PARTY, "Item_CoinParty", [7]), (DASH, "Item_Dash", [1]),
    (GIANT, "Item_Giant", [2]), (MAGNET, "Item_Magnet", [3]), (HOURGLASS, "Item_Hourglass", [9, 10]),
    (56, "Booster_Dash", [4]), (TREASURE, "Item_Treasure", [8]), (58, "Booster_Magnet", [11]),
    (59, "Booster_Time", [12]),
]

DEFINES = [
    (1, 1), (2, 400), (3, 56),        # booster 1: start dash for coins
    (4, 1), (5, 300), (6, 58),        # booster 2: magnet for coins
    (7, 1), (8, 500), (9, 59),        # booster 3: ten more seconds for coins
    (10, 1), (11, 500), (12, 10), (13, 20), (14, 15),   # continue
    (15, 1), (16, 2), (17, 5), (18, 10),                # coin values
    (19, 5), (20, 100), (21, 10), (22, 5), (23, 10),    # fever
    (24, 10), (25, 500), (26, 1000),                    # score
    (27, 60), (28, 3), (29, 2), (30, 2), (31, 2),       # clock, hits, continues
]

# ---------------------------------------------------------------------------
# The meta game.

# id, picture, skin, grade, skills
COSTUMES = [
    (1, "classic", 1, [171]),
    (2, "sunny", 1, [101, 161]),
    (3, "coral", 1, [101, 121]),
    (4, "kelp", 1, [111, 171]),
    (5, "bubble", 1, [101, 181]),
    (6, "navy", 1, [111, 141]),
    (7, "pearl", 2, [102, 112, 162]),
    (8, "lantern", 2, [102, 131, 191]),
    (9, "turtle", 2, [112, 122, 151]),
    (10, "jelly", 2, [102, 182, 201]),
    (11, "nautilus", 3, [103, 113, 132, 172]),
    (12, "orca", 3, [103, 122, 142, 152]),
    (13, "mermaid", 3, [104, 192, 182]),
    (14, "abyss", 3, [103, 113, 202, 162]),
]

# shop id, costume, price type, price
COSTUME_OFFERS = [
    (1000, 2, 1, 300), (1001, 3, 1, 2000), (1002, 4, 1, 2500), (1003, 5, 1, 3000),
    (1004, 6, 1, 3500), (1005, 7, 1, 12000), (1006, 8, 2, 150), (1007, 9, 1, 15000),
    (1008, 10, 2, 200), (1009, 11, 2, 400), (1010, 12, 2, 450), (1011, 13, 1, 60000),
    (1012, 14, 2, 500),
]
# shop id, diamonds, coins given
COIN_BUNDLES = [(2001, 10, 1000), (2002, 50, 6000), (2003, 100, 13000), (2004, 300, 42000)]
# shop id, store product, price in cents, paid diamonds, free bonus diamonds
DIAMOND_PACKS = [(3001, "zuli_dia_100", 99, 100, 0), (3002, "zuli_dia_550", 499, 500, 50),
                 (3003, "zuli_dia_1200", 999, 1000, 200)]

# id, picture, pieces, skill
TREASURES = [
    (201, "Compass", 5, 101), (202, "Spyglass", 5, 111), (203, "Crown", 8, 102),
    (204, "Necklace", 8, 111), (205, "Trident", 10, 102), (206, "AncientCoin", 10, 112),
    (207, "Comb", 12, 103), (208, "ShipBottle", 12, 112), (209, "StarMap", 15, 103),
    (210, "KrakenEye", 20, 113),
]

SOUNDS = ["BGM_Ingame", "BGM_Lobby", "Eff_Goal", "Eff_Move_Up", "Eff_Sound_Dash_Start",
          "Eff_Sound_Get_Coin", "Eff_Sound_Get_Item", "Eff_Sound_Giant_Start",
          "Eff_Sound_Magnet_Start", "Eff_Sound_Missile01_Hit", "Eff_Sound_Missile_Alert",
          "Eff_Sound_Obstacle_Hit", "Eff_Sound_Rescue", "Eff_Sound_Rescue_Reward",
          "Eff_Sound_Shop", "Eff_Sound_Treasure_Get", "Eff_Sound_Whoosh",
          "Eff_Treasurebox_Item", "Eff_Treasurebox_Open", "UI_Button_Close",
          "UI_Button_Confirm", "UI_Button_Default", "UI_Menu_Gameover",
          "UI_Menu_Gameover_Count", "UI_Menu_Result", "UI_Menu_Result_CoinCount",
          "UI_Menu_Result_ScoreCount", "UI_Shop_RandomMachine", "UI_Talk_Pop",
          "UI_costume_Change_01", "Voice_Joy", "Voice_Sad", "click"]
LOOPING = {"BGM_Ingame", "BGM_Lobby", "UI_Shop_RandomMachine"}

ITEM_COIN, ITEM_PAID_DIA, ITEM_FREE_DIA = 1001, 1002, 1003


def attendance_rows():
    rows = []
    week_coins = [[200, 300, 400, 500, 600, 800], [300, 400, 500, 600, 800, 1000],
                  [400, 500, 600, 800, 1000, 1200], [500, 600, 800, 1000, 1200, 1500]]
    week_dia = [20, 30, 40, 80]
    day = 1
    for w in range(4):
        for c in week_coins[w]:
            rows.append([day, ITEM_COIN, c, ITEM_COIN, c])
            day += 1
        rows.append([day, ITEM_FREE_DIA, week_dia[w], ITEM_FREE_DIA, week_dia[w] // 2])
        day += 1
    return rows


GACHA = [(1, 25, ITEM_COIN, 100), (2, 10, ITEM_FREE_DIA, 5), (3, 20, ITEM_COIN, 200),
         (4, 5, ITEM_FREE_DIA, 10), (5, 15, ITEM_COIN, 300), (6, 3, ITEM_FREE_DIA, 30),
         (7, 12, ITEM_COIN, 500), (8, 10, ITEM_COIN, 1000)]


def meta_tables():
    t = {}
    t["costume"] = []
    for cid, pic, grade, skills in COSTUMES:
        s = skills + [0] * (4 - len(skills))
        cells = []
        for sk in s:
            cells += [sk, "text_skill_%d" % sk if sk else ""]
        t["costume"].append([cid, cid, "Costume_" + pic.capitalize(), pic,
                             "text_costume_%02d" % cid, grade, cid] + cells)
    t["Treasure"] = [[tid, n, "Treasure_" + pic, "text_treasure_%02d" % n, n,
                      pieces, sk, "text_skill_%d" % sk]
                     for n, (tid, pic, pieces, sk) in enumerate(TREASURES, start=1)]
    reward, shop = [], []
    rid = 1
    for sid, cid, ptype, price in COSTUME_OFFERS:
        group = 100 + cid
        reward.append([rid, group, 4, cid, 1, 0])
        rid += 1
        shop.append([sid, 2, 0, ptype, price, "", 0, group, 0])
    for sid, dia, coins in COIN_BUNDLES:
        group = 200 + sid % 100
        reward.append([rid, group, 1, 0, coins, 0])
        rid += 1
        shop.append([sid, 3, 0, 2, dia, "", 0, group, 0])
    for sid, product, cents, paid, free in DIAMOND_PACKS:
        group = 300 + sid % 100
        reward.append([rid, group, 2, 0, paid, 0])
        rid += 1
        if free:
            reward.append([rid, group, 5, 0, free, 0])
            rid += 1
        shop.append([sid, 1, 1, 0, cents, product, 0, group, 0])
    t["reward"], t["shop"] = reward, shop
    t["attendance"] = attendance_rows()
    t["gacha_table_daily"] = [[n, pc, it, c, c] for n, pc, it, c in GACHA]
    t["item_define"] = [[ITEM_COIN, 1], [ITEM_PAID_DIA, 2], [ITEM_FREE_DIA, 2]]
    t["sound"] = [[s, 2 if s.startswith("BGM_") else 3 if s.startswith("Voice_") else 1,
                   1 if s in LOOPING else 0, s + ".wav"] for s in SOUNDS]
    t["friend"] = [[fid, comp, "Friend_" + dict(FRIENDS)[comp], "text_friend_%02d" % fid, fid,
                    count, rtype, amount]
                   for fid, comp, count, rtype, amount in FRIEND_REWARDS]
    return t


def main():
    counts = {}
    level_rows, pattern_rows, patterns = build_course()
    tables = {
        "speed": speed_rows(),
        "obstacle": [list(r) for r in OBSTACLE_LOOKS],
        "obstacle_level": level_rows,
        "obstacle_pattern": pattern_rows,
        "coin_pattern": course.coin_pattern_rows(),
        "missile_pattern": [[i, n, ty, loc] for i, n, ty, loc in MISSILE_PATTERNS],
        "missile_level": [[i, 0, rmax, a, b, ids, [1] * len(ids)]
                          for i, rmax, a, b, ids in MISSILE_LEVELS],
        "friends": [list(r) for r in FRIENDS],
        "friends_level": [[i, 0, rmax, a, b, ids, [1] * len(ids)]
                          for i, rmax, a, b, ids in FRIEND_LEVELS],
        "trigger": [list(r) for r in TRIGGERS],
        "item": [list(r) for r in ITEMS],
        "skill": [list(r) for r in SKILLS],
        "skilltype": [list(r) for r in SKILL_TYPES],
        "define": [list(r) for r in DEFINES],
    }
    # round_min: the first round a row serves, for the designer's eye only.
    for name in ("missile_level", "friends_level"):
        lo = 0
        for r in tables[name]:
            r[1] = lo
            lo = r[2] + 1
    tables.update(meta_tables())
    strings = texts.rows()
    tables["localstring"] = strings
    for name, rows in tables.items():
        counts[name] = write(os.path.join("Tables", name + ".txt"), rows)
    counts["InternalStringTable"] = write(os.path.join("Texts", "InternalStringTable.txt"), strings)
    for name in sorted(counts):
        print("%-22s %5d rows" % (name, counts[name]))
    short = [p.idx for p in patterns if p.placed_events < p.clocks + len(p.items) + len(p.triggers)]
    if short:
        print("patterns that could not place all their events:", short)


if __name__ == "__main__":
    main()
