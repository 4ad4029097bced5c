#!/usr/bin/env python3
"""Draft checker for the shipped content tables.

Parses every table under content/Tables (and the built-in string table) with
Python's csv module, checks column counts and cell types, every cross-reference
between tables, and runs a simple passability model over every course pattern.

Usage: tools/content_draft_check.py [--content DIR] [--verbose]
Exit status 0 when everything passes, 1 otherwise.
"""

import argparse
import csv
import os
import re
import sys

TABLES = {
    # name: column count
    "missile_level": 7, "missile_pattern": 4, "obstacle": 2, "obstacle_level": 6,
    "obstacle_pattern": 16, "friends": 2, "friends_level": 7, "trigger": 5,
    "item": 3, "speed": 4, "skill": 4, "skilltype": 3, "define": 2,
    "coin_pattern": 15, "localstring": 14, "costume": 15, "friend": 8,
    "Treasure": 8, "sound": 4, "shop": 9, "reward": 6, "gacha_table_daily": 5,
    "attendance": 5, "item_define": 2,
}

# Column kinds per table: i int, f decimal, t text, l int list.
KINDS = {
    "missile_level": "iiiiill", "friends_level": "iiiiill",
    "missile_pattern": "iiil", "obstacle": "it", "obstacle_level": "iiilli",
    "obstacle_pattern": "i" * 16, "coin_pattern": "i" * 15, "friends": "it",
    "trigger": "iilli", "item": "itl", "speed": "iiif", "skill": "iiif",
    "skilltype": "iti", "define": "ii", "localstring": "t" * 14,
    "costume": "iitttii" + "it" * 4, "friend": "iittiiii", "Treasure": "iittiiit",
    "sound": "tiit", "shop": "iiiiitiii", "reward": "iiiiii",
    "gacha_table_daily": "iiiii", "attendance": "iiiii", "item_define": "ii",
}

LANGS = ["kr", "en", "de", "hi", "ru", "br", "tw", "it", "fr", "es", "jp", "tr", "cn"]
BUILTIN_TABLE = os.path.join("Texts", "InternalStringTable.txt")

OBSTACLE_TYPES = range(1, 14)
COIN_TYPES = range(40, 44)
ITEM_COURSE_TYPES = [50, 51, 52, 53, 54, 55, 57]
TRIGGER_TYPES = [91, 92, 93]
SKILL_TYPES = range(0, 19)
TIMED_SKILL_TYPES = (12, 13, 14, 15)
DEFINE_KEYS = range(1, 32)

# Every sound name the program plays.
SOUND_NAMES = [
    "BGM_Ingame", "BGM_Lobby", "Eff_Goal", "Eff_Move_Up", "Eff_Sound_Dash_Start",
    "Eff_Sound_Get_Coin", "Eff_Sound_Get_Item", "Eff_Sound_Giant_Start",
    "Eff_Sound_Magnet_Start", "Eff_Sound_Missile01_Hit", "Eff_Sound_Missile_Alert",
    "Eff_Sound_Obstacle_Hit", "Eff_Sound_Rescue", "Eff_Sound_Rescue_Reward",
    "Eff_Sound_Shop", "Eff_Sound_Treasure_Get", "Eff_Sound_Whoosh",
    "Eff_Treasurebox_Item", "Eff_Treasurebox_Open", "UI_Button_Close",
    "UI_Button_Confirm", "UI_Button_Default", "UI_Menu_Gameover",
    "UI_Menu_Gameover_Count", "UI_Menu_Result", "UI_Menu_Result_CoinCount",
    "UI_Menu_Result_ScoreCount", "UI_Shop_RandomMachine", "UI_Talk_Pop",
    "UI_costume_Change_01", "Voice_Joy", "Voice_Sad", "click",
]

# Every text key the program looks up itself (names from tables are added at run time).
TEXT_KEYS = """
msg_connecting_server msg_not_enough msg_not_enough_dia msg_q_buy msg_server_offline
shop_diamond shop_gold
text_addtime text_attendance_complete text_attendance_get text_attendance_msg_complete
text_attendance_msg_future text_attendance_msg_past text_attendance_times
text_boost_desc01 text_boost_desc02 text_boost_desc03 text_cancel text_changed_language
text_collection_Friend text_collection_Treasure text_collection_submarine text_confirm
text_coppa_01 text_coppa_02 text_coppa_03 text_coppa_04 text_coppa_05 text_coppa_06
text_exit text_friend_reward text_game_exit text_gameover text_gameover_ads text_goalLine
text_internet_connection text_language_chinese text_language_chinese_01
text_language_english text_language_french text_language_german text_language_india
text_language_italiano text_language_japanese text_language_korean
text_language_portuguese text_language_russian text_language_spanish
text_language_turkish text_maintenance text_menu_main text_menu_shop text_no text_pause
text_pause_goon text_pause_stop text_pemmo text_playon_ad text_privacy text_rank_weekinfo
text_ranking text_ranking_WeekData text_ranking_notice text_ranking_rank
text_ranking_week text_record text_remain_time text_score text_shop_badge_hot
text_shop_badge_limited_time text_shop_buy text_shop_countdown text_shop_dailyreward
text_shop_dailyreward_tooltip text_shop_soldout text_shop_tab_costume
text_shop_tab_money text_shop_use_diamond text_shop_use_gold text_shop_view_ad
text_submarine_collect text_submarine_collectcount text_submarine_equip
text_submarine_grade1 text_submarine_grade2 text_submarine_grade3 text_submarine_no
text_submarine_times text_submarine_unidentified text_terms text_timeout
text_timeremain text_update_app text_yes
""".split() + ["text_tutorial_conv_%02d" % i for i in range(1, 27)] + [
    "text_tutorial_goal_%02d" % i for i in range(1, 8)]

# Format arguments each key is filled with; every translation must use exactly these.
TEXT_ARGS = {
    "text_remain_time": 1, "text_submarine_no": 1, "text_attendance_times": 1,
    "text_submarine_collectcount": 2, "text_friend_reward": 2, "text_shop_use_gold": 1,
    "text_shop_use_diamond": 1, "text_ranking_week": 2, "text_ranking_WeekData": 3,
    "text_rank_weekinfo": 6, "text_ranking_rank": 1,
}

# ---------------------------------------------------------------------------
# Passability model of a course pattern.
#
# The grid is 12 rows (slot 0 bottom .. 11 top) by one column per cell of
# distance.  An object placed at slot s hangs down from the top of row s.
# Hazard footprints (columns from the row's distance, rows inclusive):
FOOTPRINT = {
    1: (2, 2), 4: (2, 2), 2: (3, 2), 5: (3, 2), 3: (4, 2), 6: (4, 2),
    7: (4, 3), 8: (2, 3), 9: (2, 4), 10: (4, 1),
}
SWING_ANCHOR = 11     # swings below its pivot: 8 columns, 5 rows down from the slot
SWING_WEED = 12       # sways above the floor: 4 columns, 4 rows down from the slot
MIDWATER = 13         # fixed height whatever the slot: rows 4..7, 4 columns
MIDWATER_ROWS = (4, 7)
BODY_ROWS = 3         # swimmer's body (2 rows) plus one row of margin
BODY_DILATE = 1       # the body's width, as columns added on both sides of a hazard
SLOPE_HALF_ROWS = 1   # vertical change per column, in half rows (0.5 rows per cell)


def hazard_cells(dist, slot, kind):
    """Cells (col, row) an obstacle makes dangerous, before dilation."""
    if kind in FOOTPRINT:
        w, h = FOOTPRINT[kind]
        cols, rows = range(dist, dist + w), range(slot - h + 1, slot + 1)
    elif kind == SWING_ANCHOR:
        cols, rows = range(dist, dist + 8), range(slot - 4, slot + 1)
    elif kind == SWING_WEED:
        cols, rows = range(dist, dist + 4), range(slot - 3, slot + 1)
    elif kind == MIDWATER:
        cols, rows = range(dist, dist + 4), range(MIDWATER_ROWS[0], MIDWATER_ROWS[1] + 1)
    else:
        return []
    return [(c, r) for c in cols for r in rows if 0 <= r <= 11]


def build_grid(length, placements):
    """placements: list of (dist, slot, kind). Returns blocked[col][row] (dilated)."""
    blocked = [[False] * 12 for _ in range(length + 1)]
    raw = set()
    for dist, slot, kind in placements:
        for c, r in hazard_cells(dist, slot, kind):
            raw.add((c, r))
            for dc in range(-BODY_DILATE, BODY_DILATE + 1):
                if 0 <= c + dc <= length:
                    blocked[c + dc][r] = True
    return blocked, raw


def body_rows(y2):
    """Rows touched by a body whose bottom is at y2 half rows."""
    lo = y2 // 2
    hi = (y2 + 2 * BODY_ROWS - 1) // 2
    return range(lo, hi + 1)


def reachable_sets(blocked):
    """Forward and backward sets of body positions (half rows) per column."""
    n = len(blocked)
    top = 24 - 2 * BODY_ROWS

    def free(col, y2):
        return all(not blocked[col][r] for r in body_rows(y2))

    fwd = [set() for _ in range(n)]
    fwd[0] = {y for y in range(top + 1) if free(0, y)}
    for c in range(1, n):
        prev = fwd[c - 1]
        fwd[c] = {y for y in range(top + 1) if free(c, y) and any(
            (y + d) in prev for d in range(-SLOPE_HALF_ROWS, SLOPE_HALF_ROWS + 1))}
    bwd = [set() for _ in range(n)]
    bwd[n - 1] = set(fwd[n - 1])
    for c in range(n - 2, -1, -1):
        nxt = bwd[c + 1]
        bwd[c] = {y for y in fwd[c] if any(
            (y + d) in nxt for d in range(-SLOPE_HALF_ROWS, SLOPE_HALF_ROWS + 1))}
    return fwd, bwd


def cell_reachable(bwd, col, row):
    """A pickup at (col, row) is reachable when a surviving body position touches it."""
    if col >= len(bwd):
        return False
    return any(row in body_rows(y) for y in bwd[col])


def check_pattern(length, placements, pickups):
    """Returns (errors, unreachable pickups). pickups: list of (col, row, what)."""
    errors = []
    blocked, raw = build_grid(length, placements)
    fwd, bwd = reachable_sets(blocked)
    for c, s in enumerate(fwd):
        if not s:
            errors.append("no way through at cell %d" % c)
            break
    unreachable = []
    for col, row, what in pickups:
        if (col, row) in raw:
            errors.append("%s at cell %d row %d lies inside an obstacle" % (what, col, row))
        elif not errors and not cell_reachable(bwd, col, row):
            unreachable.append((col, row, what))
    return errors, unreachable


def render(length, placements, pickups, start=0, end=None):
    """ASCII picture of a pattern, top row first (for design review)."""
    end = length if end is None else end
    _, raw = build_grid(length, placements)
    pick = {(c, r): w for c, r, w in pickups}
    lines = []
    for r in range(11, -1, -1):
        line = []
        for c in range(start, min(end, length) + 1):
            if (c, r) in raw:
                line.append("#")
            elif (c, r) in pick:
                line.append(pick[(c, r)][0])
            else:
                line.append(".")
        lines.append("%2d %s" % (r, "".join(line)))
    return "\n".join(lines)


# ---------------------------------------------------------------------------
# Table reading.

class Report:
    def __init__(self):
        self.errors = []
        self.notes = []

    def error(self, where, msg):
        self.errors.append("%s: %s" % (where, msg))

    def note(self, msg):
        self.notes.append(msg)


INT_RE = re.compile(r"^\s*[+-]?\d+\s*$")
DEC_RE = re.compile(r"^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$")


def convert(kind, text, where, rep):
    if kind == "t":
        return text
    if kind == "i":
        if text == "":
            return 0
        if not INT_RE.match(text) or not -2**31 <= int(text) < 2**31:
            rep.error(where, "not a 32-bit integer: %r" % text)
            return 0
        return int(text)
    if kind == "f":
        if text == "":
            return 0.0
        if not DEC_RE.match(text):
            rep.error(where, "not a decimal: %r" % text)
            return 0.0
        return float(text)
    if kind == "l":
        out = []
        for piece in text.split(";"):
            if piece == "" or not INT_RE.match(piece):
                rep.error(where, "bad integer list: %r" % text)
                return []
            out.append(int(piece))
        return out
    raise ValueError(kind)


def read_table(path, name, rep):
    rows = []
    if not os.path.exists(path):
        rep.error(name, "missing file %s" % path)
        return rows
    with open(path, newline="", encoding="utf-8") as f:
        text = f.read()
    if text.startswith("\ufeff"):
        text = text[1:]
    kinds = KINDS[name]
    for n, rec in enumerate(csv.reader(text.splitlines(keepends=True)), start=1):
        if not rec or all(c.strip() == "" for c in rec):
            continue
        where = "%s line %d" % (name, n)
        if len(rec) != TABLES[name]:
            rep.error(where, "has %d columns, expected %d" % (len(rec), TABLES[name]))
            continue
        for i, c in enumerate(rec):
            if c != c.strip() and kinds[i] != "t":
                rep.error(where, "stray white space in %r" % c)
        rows.append([convert(k, c, "%s col %d" % (where, i + 1), rep)
                     for i, (k, c) in enumerate(zip(kinds, rec))])
    return rows


def keyed(rows, where, rep, unique=True):
    out = {}
    for r in rows:
        if unique and r[0] in out:
            rep.error(where, "duplicate key %r" % (r[0],))
        out[r[0]] = r
    return out


# ---------------------------------------------------------------------------
# Checks.

def check_rate_pair(where, ids, rates, rep, exact):
    if len(ids) != len(rates) or not ids:
        rep.error(where, "ids and rates differ in length or are empty")
        return
    if any(r <= 0 for r in rates):
        rep.error(where, "rates must be positive")
    if exact and any(r != 1 for r in rates):
        # Exact-match draws only name an entry when the pick hits its running sum.
        rep.error(where, "exact-match draw with weights other than 1 skips picks")


def check_all(root, verbose):
    rep = Report()
    t = {n: read_table(os.path.join(root, "Tables", n + ".txt"), n, rep) for n in TABLES}

    obstacle = keyed(t["obstacle"], "obstacle", rep)
    for k in list(OBSTACLE_TYPES) + list(COIN_TYPES):
        if k not in obstacle or not obstacle[k][1]:
            rep.error("obstacle", "no look for course type %d" % k)

    # speed
    speed = t["speed"]
    if len(speed) < 8:
        rep.error("speed", "needs at least 8 stages")
    if speed:
        if speed[-1][2] != 0:
            rep.error("speed", "last stage must be open-ended (distance_max 0)")
        if any(r[2] == 0 for r in speed[:-1]):
            rep.error("speed", "only the last stage may be open-ended")
        maxes = [r[2] for r in speed[:-1]]
        if maxes != sorted(maxes) or len(set(maxes)) != len(maxes):
            rep.error("speed", "stage ends must rise")
        sp = [r[3] for r in speed]
        if sp != sorted(sp):
            rep.error("speed", "speeds must not fall")
        for a, b in zip(speed, speed[1:]):
            if b[1] != a[2]:
                rep.error("speed", "stage %d does not start where %d ends" % (b[0], a[0]))

    # coin patterns
    coin_pat = {}
    for r in t["coin_pattern"]:
        coin_pat.setdefault(r[1], []).append(r)
    if len(coin_pat) < 15:
        rep.error("coin_pattern", "needs at least 15 figures, has %d" % len(coin_pat))
    for idx, rows in coin_pat.items():
        for r in rows:
            for s, v in enumerate(r[3:15]):
                if v > 0 and v not in COIN_TYPES:
                    rep.error("coin_pattern %d" % idx, "slot %d holds %d, not a coin" % (s, v))
        keys = [(r[2], s) for r in rows for s, v in enumerate(r[3:15]) if v > 0]
        if len(keys) != len(set(keys)):
            rep.error("coin_pattern %d" % idx, "two coins on one cell")
        if not keys:
            rep.error("coin_pattern %d" % idx, "no coins")

    # obstacle patterns
    pat = {}
    for r in t["obstacle_pattern"]:
        pat.setdefault(r[1], []).append(r)
    keyed(t["obstacle_pattern"], "obstacle_pattern", rep)
    if len(pat) < 30:
        rep.error("obstacle_pattern", "needs at least 30 patterns, has %d" % len(pat))
    used_types = set()

    levels = t["obstacle_level"]
    keyed(levels, "obstacle_level", rep)
    if len(levels) < 10:
        rep.error("obstacle_level", "needs at least 10 levels")
    pattern_length = {}
    expect = 0
    for lv in levels:
        where = "obstacle_level %d" % lv[0]
        if lv[1] != expect:
            rep.error(where, "starts at %d, previous level ends at %d" % (lv[1], expect))
        expect = lv[1] + lv[2]
        if lv[2] <= 0 or lv[2] % 100:
            rep.error(where, "length should be a positive multiple of the 100-cell chunk")
        if lv[5] <= 0:
            rep.error(where, "no AddTime")
        check_rate_pair(where, lv[3], lv[4], rep, exact=True)
        for p in lv[3]:
            if p not in pat:
                rep.error(where, "pattern %d does not exist" % p)
            elif pattern_length.setdefault(p, lv[2]) != lv[2]:
                rep.error(where, "pattern %d serves levels of different lengths" % p)
    if levels:
        mins = [lv[1] for lv in levels]
        if mins != sorted(mins):
            rep.error("obstacle_level", "levels must be in distance order")

    item = keyed(t["item"], "item", rep)
    trig = keyed(t["trigger"], "trigger", rep)
    pattern_stats = {}
    for idx, rows in sorted(pat.items()):
        where = "obstacle_pattern %d" % idx
        length = pattern_length.get(idx)
        if length is None:
            rep.error(where, "not used by any level")
            continue
        placements, pickups = [], []
        stats = {"clock": 0, "items": 0, "coins": 0, "triggers": 0}
        for r in rows:
            d = r[2]
            if not 0 < d <= length:
                rep.error(where, "row %d at distance %d outside the level (1..%d)" % (r[0], d, length))
            for s, v in enumerate(r[3:15]):
                if v <= 0:
                    continue
                used_types.add(v)
                if 40 <= v <= 49:
                    if v not in COIN_TYPES:
                        rep.error(where, "coin type %d has no look" % v)
                    pickups.append((d, s, "coin"))
                    stats["coins"] += 1
                elif 50 <= v <= 90:
                    if v not in item:
                        rep.error(where, "item %d not in item table" % v)
                    pickups.append((d, s, "item %d" % v))
                    stats["items"] += 1
                    stats["clock"] += v == 50
                elif v > 90:
                    if v not in trig:
                        rep.error(where, "trigger %d not in trigger table" % v)
                    stats["triggers"] += 1
                elif v in OBSTACLE_TYPES:
                    placements.append((d, s, v))
                else:
                    rep.error(where, "slot %d holds unknown course type %d" % (s, v))
            if r[15] > 0:
                if r[15] not in coin_pat:
                    rep.error(where, "coin pattern %d does not exist" % r[15])
                    continue
                for cr in coin_pat[r[15]]:
                    for s, v in enumerate(cr[3:15]):
                        if v > 0:
                            used_types.add(v)
                            col = d + cr[2]
                            if col > length - 2:
                                rep.error(where, "coin figure %d runs past the goal" % r[15])
                            pickups.append((col, s, "coin"))
                            stats["coins"] += 1
        errs, unreachable = check_pattern(length, placements, pickups)
        for e in errs:
            rep.error(where, e)
        items_unreached = [u for u in unreachable if u[2].startswith("item")]
        for u in items_unreached:
            rep.error(where, "%s at cell %d row %d cannot be reached" % (u[2], u[0], u[1]))
        coins_unreached = [u for u in unreachable if u[2] == "coin"]
        if stats["coins"] and len(coins_unreached) > 0.1 * stats["coins"]:
            rep.error(where, "%d of %d coins cannot be reached" % (len(coins_unreached), stats["coins"]))
        last = max((r[2] for r in rows), default=0)
        if last > length - 10:
            rep.error(where, "something stands within 10 cells of the goal")
        stats["unreached_coins"] = len(coins_unreached)
        pattern_stats[idx] = stats
        if verbose:
            print("%s: length %d, %d coins (%d unreachable), %d items (%d clocks), %d triggers" % (
                where, length, stats["coins"], len(coins_unreached), stats["items"],
                stats["clock"], stats["triggers"]))
    for k in list(OBSTACLE_TYPES) + list(COIN_TYPES) + ITEM_COURSE_TYPES + TRIGGER_TYPES:
        if k not in used_types:
            rep.error("obstacle_pattern", "course type %d is never placed" % k)

    # missiles and companions
    mpat = keyed(t["missile_pattern"], "missile_pattern", rep)
    for r in t["missile_pattern"]:
        where = "missile_pattern %d" % r[0]
        if r[2] not in (0, 1, 2):
            rep.error(where, "type %d unknown" % r[2])
        if not r[3] or any(k not in range(10, 101, 10) for k in r[3]):
            rep.error(where, "height keys must be 10, 20, ..., 100")
        if r[2] == 2 and r[1] <= 0:
            rep.error(where, "aimed pattern without missiles")
        if r[2] == 0 and len(r[3]) > 6:
            rep.error(where, "volley leaves no room")
        if r[2] == 0:
            free = [k for k in range(10, 101, 10) if k not in r[3]]
            run = best = 0
            prev = None
            for k in free:
                run = run + 1 if prev is not None and k == prev + 10 else 1
                best = max(best, run)
                prev = k
            if best < 3:
                rep.error(where, "volley leaves no gap of three heights")
    if {r[2] for r in t["missile_pattern"]} != {0, 1, 2}:
        rep.error("missile_pattern", "all three pattern types must be used")
    friends = keyed(t["friends"], "friends", rep)
    if 11 not in friends:
        rep.error("friends", "companion 11 (the tutorial's) is missing")
    for name, table, target in (("missile_level", t["missile_level"], mpat),
                                ("friends_level", t["friends_level"], friends)):
        keyed(table, name, rep)
        for i, r in enumerate(table):
            where = "%s %d" % (name, r[0])
            check_rate_pair(where, r[5], r[6], rep, exact=True)
            if not 0 <= r[3] < r[4]:
                rep.error(where, "time window must be 0 <= time_min < time_max")
            if (r[2] == 0) != (i == len(table) - 1):
                rep.error(where, "only the last row may have round_max 0")
            for k in r[5]:
                if k not in target:
                    rep.error(where, "id %d does not exist" % k)

    # triggers
    for k in TRIGGER_TYPES:
        if k not in trig:
            rep.error("trigger", "trigger %d missing" % k)
    for r in t["trigger"]:
        where = "trigger %d" % r[0]
        check_rate_pair(where, r[2], r[3], rep, exact=False)
        if r[1] != r[0] - 90:
            rep.error(where, "type %d does not match its course type" % r[1])
        target = {1: mpat, 2: item, 3: friends}.get(r[1], {})
        for k in r[2]:
            if k not in target:
                rep.error(where, "target %d does not exist" % k)
            if r[1] == 2 and k not in ITEM_COURSE_TYPES:
                rep.error(where, "item %d is not a course item" % k)
        if r[4] not in (1, 2):
            rep.error(where, "MissileType must be 1 or 2")

    # skills and items
    skill = keyed(t["skill"], "skill", rep)
    types = {r[1] for r in t["skill"]}
    for st in range(1, 19):
        if st not in types:
            rep.error("skill", "no skill of type %d" % st)
    for r in t["skill"]:
        if r[1] not in SKILL_TYPES:
            rep.error("skill %d" % r[0], "unknown type %d" % r[1])
        if (r[2] > 0) != (r[1] in TIMED_SKILL_TYPES):
            rep.error("skill %d" % r[0], "only the timed types 12 to 15 have a time")
    stype = keyed(t["skilltype"], "skilltype", rep)
    for st in range(1, 19):
        if st not in stype:
            rep.error("skilltype", "type %d missing" % st)
    for k in ITEM_COURSE_TYPES:
        if k not in item:
            rep.error("item", "course item %d missing" % k)
    for r in t["item"]:
        if not r[1]:
            rep.error("item %d" % r[0], "no res")
        for s in r[2]:
            if s not in skill:
                rep.error("item %d" % r[0], "skill %d missing" % s)

    define = keyed(t["define"], "define", rep)
    for k in DEFINE_KEYS:
        if k not in define:
            rep.error("define", "key %d missing" % k)
    dv = {k: r[1] for k, r in define.items()}
    for slot in range(3):
        if dv.get(3 + 3 * slot) not in item:
            rep.error("define", "booster item %s missing from item table" % dv.get(3 + 3 * slot))
        if dv.get(1 + 3 * slot) not in (1, 2):
            rep.error("define", "booster %d price type must be 1 or 2" % (slot + 1))
    if dv.get(19) not in skill or skill[dv[19]][1] != 15:
        rep.error("define", "FeverSkill must name a fever-dash skill")
    if dv.get(10) not in (1, 2, 3):
        rep.error("define", "ReviveType must be 1, 2 or 3")
    if not 40 <= dv.get(27, 0) <= 90:
        rep.error("define", "start clock should be around 60 s")
    if dv.get(28, 0) <= 0 or dv.get(31, 0) <= 0:
        rep.error("define", "hit penalty and continues must be positive")
    if dv.get(3) in item and 4 not in item[dv[3]][2]:
        rep.error("define", "the first booster's dash should be skill 4 (its slot icon fades then)")

    # progression
    costume = keyed(t["costume"], "costume", rep)
    treasure = keyed(t["Treasure"], "Treasure", rep)
    if len(costume) < 12:
        rep.error("costume", "needs at least 12 costumes")
    if 1 not in costume or 2 not in costume:
        rep.error("costume", "costumes 1 (default) and 2 (tutorial) must exist")
    if {r[5] for r in t["costume"]} != {1, 2, 3}:
        rep.error("costume", "all three grades must be used")
    for r in t["costume"]:
        where = "costume %d" % r[0]
        if r[1] != r[0]:
            rep.error(where, "costume_id should equal id (the save names costumes by item id)")
        for si in (7, 9, 11, 13):
            if r[si] > 0 and r[si] not in skill:
                rep.error(where, "skill %d missing" % r[si])
            if (r[si] > 0) != bool(r[si + 1]):
                rep.error(where, "skill %d and its description disagree" % r[si])
    if len(treasure) < 8:
        rep.error("Treasure", "needs at least 8 treasures")
    for r in t["Treasure"]:
        where = "Treasure %d" % r[0]
        if r[0] in costume:
            rep.error(where, "id clashes with a costume id in the shared item list")
        if r[6] > 0 and r[6] not in skill:
            rep.error(where, "skill %d missing" % r[6])
        if r[6] > 0 and r[6] in skill and skill[r[6]][1] not in (1, 10):
            rep.error(where, "treasure skills only count as score rate or play time")
        if r[5] <= 0:
            rep.error(where, "needs a positive piece count")
    friend = keyed(t["friend"], "friend", rep)
    if len([r for r in t["friend"] if r[1] > 0]) < 6:
        rep.error("friend", "needs at least 6 companions")
    for r in t["friend"]:
        if r[1] > 0 and r[1] not in friends:
            rep.error("friend %d" % r[0], "companion %d missing" % r[1])
        if r[1] > 0 and (r[5] <= 0 or r[7] <= 0):
            rep.error("friend %d" % r[0], "needs a rescue count and a reward")
    reward = t["reward"]
    keyed(reward, "reward", rep)
    groups = {}
    for r in reward:
        groups.setdefault(r[1], []).append(r)
        if r[2] not in (1, 2, 3, 4, 5):
            rep.error("reward %d" % r[0], "unknown reward type %d" % r[2])
        if r[2] == 4 and r[3] not in costume:
            rep.error("reward %d" % r[0], "costume %d missing" % r[3])
        if r[2] != 4 and r[4] <= 0:
            rep.error("reward %d" % r[0], "needs an amount")
    shop = keyed(t["shop"], "shop", rep)
    if 1000 not in shop:
        rep.error("shop", "product 1000 (the tutorial's costume) missing")
    sold_costumes = {}
    for r in t["shop"]:
        where = "shop %d" % r[0]
        if r[7] not in groups:
            rep.error(where, "reward group %d missing" % r[7])
            continue
        first = groups[r[7]][0]
        if r[1] == 2:
            if first[2] != 4:
                rep.error(where, "costume product's first reward is not a costume")
            sold_costumes.setdefault(first[3], []).append(r[0])
            if r[3] not in (1, 2):
                rep.error(where, "costume must be priced in coins or diamonds")
        if r[1] == 3 and r[3] != 2:
            rep.error(where, "currency bundles are bought with diamonds")
        if r[3] in (1, 2) and r[4] <= 0:
            rep.error(where, "needs a price")
    if 1000 in shop and shop[1000][7] in groups and groups[shop[1000][7]][0][3] != 2:
        rep.error("shop 1000", "the tutorial product must give costume 2")
    for cid in costume:
        if cid > 1 and cid not in sold_costumes:
            rep.error("shop", "costume %d is never sold" % cid)
    price_types = {r[3] for r in t["shop"] if r[1] == 2}
    if not {1, 2} <= price_types:
        rep.error("shop", "costumes should be sold for coins and for diamonds")
    item_define = keyed(t["item_define"], "item_define", rep)
    att = t["attendance"]
    if len(att) != 28 or [r[0] for r in att] != list(range(1, 29)):
        rep.error("attendance", "needs days 1 to 28 in order")
    for r in att:
        for k in (r[1], r[3]):
            if k not in item_define:
                rep.error("attendance %d" % r[0], "item %d missing from item_define" % k)
        if r[2] <= 0 or r[4] <= 0:
            rep.error("attendance %d" % r[0], "needs amounts")
    gacha = t["gacha_table_daily"]
    if [r[0] for r in gacha] != list(range(1, 9)):
        rep.error("gacha_table_daily", "needs pies 1 to 8")
    if sum(r[1] for r in gacha) != 100:
        rep.error("gacha_table_daily", "percentages should add up to 100")
    for r in gacha:
        if r[2] not in (1001, 1003):
            rep.error("gacha_table_daily %d" % r[0], "prize must be coins (1001) or diamonds (1003)")

    # sound
    sound = keyed(t["sound"], "sound", rep)
    for s in SOUND_NAMES:
        if s not in sound:
            rep.error("sound", "%s missing" % s)
    for r in t["sound"]:
        where = "sound %s" % r[0]
        if r[1] not in (1, 2, 3):
            rep.error(where, "unknown type")
        if r[3] != r[0] + ".wav":
            rep.error(where, "file should be named %s.wav" % r[0])
        want = 2 if r[0].startswith("BGM_") else 3 if r[0].startswith("Voice_") else 1
        if r[1] != want:
            rep.error(where, "type %d, expected %d" % (r[1], want))

    # texts
    local = keyed(t["localstring"], "localstring", rep)
    builtin = keyed(read_table(os.path.join(root, BUILTIN_TABLE), "localstring", rep),
                    "built-in strings", rep)
    needed = set(TEXT_KEYS)
    for r in t["costume"]:
        needed.update(k for k in (r[4], r[8], r[10], r[12], r[14]) if k)
    for r in t["Treasure"]:
        needed.update(k for k in (r[3], r[7]) if k)
    for r in t["friend"]:
        needed.add(r[3])
    for name, table in (("localstring", local), ("built-in strings", builtin)):
        for k in sorted(needed):
            if k not in table:
                rep.error(name, "key %s missing" % k)
        for k, r in table.items():
            for lang, text in zip(LANGS, r[1:]):
                if not text.strip():
                    rep.error(name, "%s has no %s text" % (k, lang))
            en = r[2]
            for lang, text in zip(LANGS, r[1:]):
                if lang != "en" and text == en and len(en) > 3 and not re.fullmatch(r"[\d\W_]+|[A-Z][a-z]+", en):
                    rep.note("%s: %s text equals English: %r" % (k, lang, en))
            n_args = TEXT_ARGS.get(k, 0)
            for lang, text in zip(LANGS, r[1:]):
                got = set(int(x) for x in re.findall(r"\{(\d+)[^}]*\}", text))
                if got != set(range(n_args)):
                    rep.error(name, "%s (%s) uses arguments %s, expected %d" % (k, lang, sorted(got), n_args))
    if set(local) != set(builtin):
        rep.error("built-in strings", "keys differ from localstring")

    # time budget of a run, for the design notes
    if verbose and levels and speed:
        budget(levels, speed, pattern_stats, dv)
    return rep


def budget(levels, speed, stats, dv, cell=0.55):
    """Prints the clock of an idealised run: every clock taken, a given number of hits."""
    def speed_at(d):
        for r in speed:
            if r[2] and d < r[2]:
                return r[3] / cell
        return speed[-1][3] / cell

    for hits_per_level in (0, 2, 4):
        clock = dv[27]
        t_total = 0.0
        reached = 0
        for lv in levels:
            dur = sum(1.0 / speed_at(d) for d in range(lv[1], lv[1] + lv[2]))
            clocks = sum(stats.get(p, {}).get("clock", 0) for p in lv[3]) / len(lv[3])
            clock += clocks * 5 - hits_per_level * dv[28]
            if clock < dur:
                t_total += clock
                break
            clock -= dur
            t_total += dur
            clock += lv[5]
            reached += 1
        print("budget: %d hits per level -> %d levels passed, run about %.0f s" % (
            hits_per_level, reached, t_total))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--content", default=os.path.join(os.path.dirname(__file__), "..", "content"))
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()
    rep = check_all(args.content, args.verbose)
    for n in rep.notes:
        print("note:", n)
    for e in rep.errors:
        print("error:", e)
    print("%d errors" % len(rep.errors))
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())
