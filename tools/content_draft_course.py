"""Course design: obstacle segments, coin figures and the pattern assembler.

Slots are rows 0 (bottom) to 11 (top); an object placed at slot s hangs down
from the top of row s (see FOOTPRINT in content_draft_check.py).
"""

import random

import content_draft_check as model

# Obstacle looks.
ROCK_S, ROCK_M, ROCK_L = 1, 2, 3          # 2x2, 3x2, 4x2 on the floor
CORAL_S, CORAL_M, CORAL_L = 4, 5, 6       # 2x2, 3x2, 4x2, mostly under the roof
WRECK = 7                                 # 4x3
KELP_S, KELP_L = 8, 9                     # 2x3, 2x4 columns
LOG = 10                                  # 4x1 drifting plank
ANCHOR = 11                               # swings below its chain
WEED = 12                                 # sways above the floor
PUFFER = 13                               # big pufferfish, always mid-water

COIN, COIN2, COIN3, COIN4 = 40, 41, 42, 43
CLOCK, COIN_PARTY, DASH, GIANT, MAGNET, HOURGLASS, TREASURE = 50, 51, 52, 53, 54, 55, 57
TRIG_MISSILE, TRIG_ITEM, TRIG_FRIEND = 91, 92, 93

# ---------------------------------------------------------------------------
# Coin figures: id -> (name, [(dx, row, coin type)])


def _line(row, n=10, kind=COIN, mid=None):
    cells = [(i, row, kind) for i in range(n)]
    if mid:
        cells[n // 2] = (n // 2, row, mid)
    return cells


def _path(rows, kind=COIN, peak=None):
    cells = [(i, r, kind) for i, r in enumerate(rows)]
    if peak:
        ext = max(rows) if peak[0] == "max" else min(rows)
        at = [i for i, r in enumerate(rows) if r == ext]
        i = at[len(at) // 2]
        cells[i] = (i, ext, peak[1])
    return cells


def _bitmap(rows, top, kinds):
    """rows: strings, first string is row `top`; characters pick coin types."""
    cells = []
    for k, line in enumerate(rows):
        for dx, ch in enumerate(line):
            if ch in kinds:
                cells.append((dx, top - k, kinds[ch]))
    return cells


KINDS = {"o": COIN, "s": COIN2, "g": COIN3, "p": COIN4}

FIGURES = {
    1: ("line, row 1", _line(1)),
    2: ("line, row 3", _line(3)),
    3: ("line, row 5", _line(5, mid=COIN2)),
    4: ("line, row 7", _line(7)),
    5: ("line, row 9", _line(9)),
    6: ("hill", _path([2, 2, 3, 3, 4, 4, 5, 5, 5, 4, 4, 3, 3, 2, 2], peak=("max", COIN2))),
    7: ("valley", _path([9, 9, 8, 8, 7, 7, 6, 6, 6, 7, 7, 8, 8, 9, 9], peak=("min", COIN2))),
    8: ("wave", _path([6, 7, 7, 8, 8, 7, 7, 6, 5, 5, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8])),
    9: ("climb", _path([1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8], peak=("max", COIN2))),
    10: ("dive", _path([9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2], peak=("min", COIN2))),
    11: ("letter Z", _bitmap(["ggggg", "...g.", "...g.", "..g..", ".g...", ".g...", "ggggg"], 9, KINDS)),
    12: ("letter U", _bitmap(["g...g", "g...g", "g...g", "g...g", "g...g", ".ggg."], 9, KINDS)),
    13: ("letter L", _bitmap(["g....", "g....", "g....", "g....", "g....", "g....", "ggggg"], 9, KINDS)),
    14: ("letter I", _bitmap(["ggg", ".g.", ".g.", ".g.", ".g.", ".g.", "ggg"], 9, KINDS)),
    15: ("two lines", _line(2, 10) + _line(9, 10)),
    16: ("diamond", _bitmap(["....o....", "...ooo...", "..oosoo..", ".oosgsoo.",
                             "..oosoo..", "...ooo...", "....o...."], 9, KINDS)),
    17: ("heart", _bitmap([".ss...ss.", "s..s.s..s", "s...g...s", ".s.....s.",
                           "..s...s..", "...s.s...", "....s...."], 9, KINDS)),
    18: ("gold block", _bitmap(["gggg", "gpgg", "gggg"], 7, KINDS)),
    19: ("arrow", _bitmap(["....o...", "....oo..", "oooooso.", "oooooosp", "oooooso.",
                           "....oo..", "....o..."], 9, KINDS)),
    20: ("tunnel lane", _line(5, 10) + _line(6, 10)),
    21: ("low hops", _path([1, 2, 3, 3, 2, 1, 1, 2, 3, 3, 2, 1])),
    22: ("high hops", _path([10, 9, 8, 8, 9, 10, 10, 9, 8, 8, 9, 10])),
    23: ("ring", _bitmap(["..ooo..", ".o...o.", "o..p..o", ".o...o.", "..ooo.."], 8, KINDS)),
    24: ("short line, row 4", _line(4, 6, mid=COIN2)),
    25: ("short line, row 8", _line(8, 6, mid=COIN2)),
}


def figure_width(fid):
    return max(dx for dx, _, _ in FIGURES[fid][1]) + 1


def coin_pattern_rows():
    """Rows of the coin_pattern table: patternid, pattern_index, distance, 12 slots."""
    out, rid = [], 1
    for fid in sorted(FIGURES):
        by_dx = {}
        for dx, row, kind in FIGURES[fid][1]:
            by_dx.setdefault(dx, [0] * 12)[row] = kind
        for dx in sorted(by_dx):
            out.append([rid, fid, dx] + by_dx[dx])
            rid += 1
    return out


# ---------------------------------------------------------------------------
# Obstacle segments: (name, tier, width, placements [(dx, slot, type)],
#                     coins [(dx, figure)], items [(dx, row, item)])

def seg(name, tier, width, obstacles, coins=(), items=()):
    return {"name": name, "tier": tier, "width": width, "obs": list(obstacles),
            "coins": list(coins), "items": list(items)}


SEGMENTS = [
    # tier 1: one thing at a time, wide gaps
    seg("floor bumps", 1, 14, [(0, 1, ROCK_S), (10, 1, ROCK_M)], coins=[(0, 24)]),
    seg("roof bumps", 1, 14, [(0, 11, CORAL_S), (10, 11, CORAL_M)], coins=[(0, 24)]),
    seg("open gate", 1, 4, [(0, 1, ROCK_L), (0, 11, CORAL_L)]),
    seg("kelp stump", 1, 2, [(0, 2, KELP_S)], coins=[(-3, 24)]),
    seg("hanging kelp", 1, 2, [(0, 11, KELP_S)], coins=[(-3, 24)]),
    seg("drifting plank", 1, 4, [(0, 6, LOG)], coins=[(-1, 2)]),
    seg("low plank", 1, 4, [(0, 3, LOG)], coins=[(-1, 25)]),
    seg("rock and coral", 1, 12, [(0, 1, ROCK_M), (9, 11, CORAL_M)]),
    # tier 2: taller shapes and the moving looks
    seg("wreck", 2, 4, [(0, 2, WRECK), (1, 11, CORAL_S)]),
    seg("tall kelp", 2, 2, [(0, 3, KELP_L)], coins=[(-4, 25)]),
    seg("tall hanging kelp", 2, 2, [(0, 11, KELP_L)], coins=[(-4, 24)]),
    seg("up and down", 2, 16, [(0, 3, KELP_L), (14, 11, KELP_L)]),
    seg("anchor", 2, 8, [(0, 11, ANCHOR)], coins=[(0, 2)]),
    seg("sea weed", 2, 4, [(0, 3, WEED)], coins=[(-2, 25)]),
    seg("puffer", 2, 4, [(0, 6, PUFFER)], coins=[(-2, 5)]),
    seg("long floor", 2, 8, [(0, 1, ROCK_L), (4, 1, ROCK_L)], coins=[(-1, 2)]),
    seg("long roof", 2, 8, [(0, 11, CORAL_L), (4, 11, CORAL_L)], coins=[(-1, 4)]),
    # tier 3: corridors and stairs
    seg("tunnel", 3, 8, [(0, 1, ROCK_L), (4, 1, ROCK_L), (0, 3, ROCK_L), (4, 3, ROCK_L),
                         (0, 11, CORAL_L), (4, 11, CORAL_L), (0, 9, CORAL_L), (4, 9, CORAL_L)],
        coins=[(-1, 20)]),
    seg("stairs up", 3, 15, [(0, 1, ROCK_M), (6, 1, ROCK_M), (6, 3, ROCK_M),
                             (12, 1, ROCK_M), (12, 3, ROCK_M), (12, 5, ROCK_M), (12, 11, CORAL_M)]),
    seg("stairs down", 3, 15, [(0, 11, CORAL_M), (6, 11, CORAL_M), (6, 9, CORAL_M),
                               (12, 11, CORAL_M), (12, 9, CORAL_M), (12, 7, CORAL_M),
                               (12, 1, ROCK_M)]),
    seg("slalom", 3, 22, [(0, 3, KELP_L), (10, 11, KELP_L), (20, 3, KELP_L)]),
    seg("anchor over rocks", 3, 8, [(0, 11, ANCHOR), (2, 1, ROCK_L)]),
    seg("weed under coral", 3, 4, [(0, 3, WEED), (0, 11, CORAL_L)]),
    seg("puffer over rocks", 3, 4, [(0, 6, PUFFER), (0, 1, ROCK_L)], coins=[(-3, 22)]),
    seg("floating wreck", 3, 4, [(0, 5, WRECK)], coins=[(-3, 1)]),
    # tier 4: two decisions in a row
    seg("double gate", 4, 12, [(0, 3, KELP_L), (0, 11, KELP_S), (10, 1, ROCK_L),
                               (10, 11, KELP_L), (10, 7, CORAL_S)]),
    seg("zigzag", 4, 30, [(0, 11, KELP_L), (0, 7, LOG), (0, 1, ROCK_L),
                          (14, 11, CORAL_L), (14, 4, KELP_L), (14, 1, ROCK_L),
                          (28, 11, KELP_L), (28, 7, LOG), (28, 1, ROCK_L)]),
    seg("anchors and weed", 4, 20, [(0, 11, ANCHOR), (9, 2, WEED), (12, 11, ANCHOR)]),
    seg("two puffers", 4, 14, [(0, 6, PUFFER), (10, 6, PUFFER)], coins=[(-1, 5)]),
    seg("long tunnel", 4, 12, [(0, 1, ROCK_L), (4, 1, ROCK_L), (8, 1, ROCK_L),
                               (0, 3, ROCK_L), (4, 3, ROCK_L), (8, 3, ROCK_L),
                               (0, 11, CORAL_L), (4, 11, CORAL_L), (8, 11, CORAL_L),
                               (0, 9, CORAL_L), (4, 9, CORAL_L), (8, 9, CORAL_L)],
        coins=[(1, 20)]),
    seg("split gate", 4, 4, [(0, 1, ROCK_L), (0, 11, CORAL_L), (0, 6, LOG)]),
    # tier 5: steep changes
    seg("s-bend", 5, 18, [(0, 3, KELP_L), (0, 6, WRECK), (16, 11, KELP_L), (16, 7, WRECK)]),
    seg("three gates", 5, 30, [(0, 5, KELP_L), (0, 11, CORAL_S), (0, 1, ROCK_S),
                               (14, 11, KELP_L), (14, 7, CORAL_S), (14, 1, ROCK_S),
                               (28, 11, KELP_S), (28, 3, KELP_L)]),
    seg("anchor then puffer", 5, 22, [(0, 11, ANCHOR), (10, 6, PUFFER), (20, 1, ROCK_M)]),
    seg("coin vault", 5, 16, [(0, 1, ROCK_L), (4, 1, ROCK_L), (8, 1, ROCK_L), (12, 1, ROCK_L),
                              (0, 3, ROCK_L), (12, 3, ROCK_L),
                              (0, 11, CORAL_L), (4, 11, CORAL_L), (8, 11, CORAL_L),
                              (12, 11, CORAL_L), (0, 9, CORAL_L), (12, 9, CORAL_L)],
        coins=[(5, 18)]),
    seg("weed garden", 5, 20, [(0, 3, WEED), (8, 3, WEED), (16, 3, WEED),
                               (0, 11, CORAL_L), (8, 11, CORAL_L), (16, 11, CORAL_L)],
        coins=[(0, 4)]),
    # tier 6: less room between
    seg("weave", 6, 44, [(0, 4, KELP_L), (0, 11, CORAL_S),
                         (14, 11, KELP_L), (14, 7, CORAL_S),
                         (28, 4, KELP_L), (28, 11, CORAL_S),
                         (42, 11, KELP_L), (42, 7, CORAL_S)]),
    seg("closing walls", 6, 16, [(0, 1, ROCK_L), (0, 11, CORAL_L), (6, 3, ROCK_M), (6, 1, ROCK_M),
                                 (6, 11, CORAL_M), (6, 9, CORAL_M), (12, 3, ROCK_L), (12, 1, ROCK_L),
                                 (12, 11, CORAL_L), (12, 9, CORAL_L)], coins=[(12, 24)]),
    seg("plank ladder", 6, 16, [(0, 3, LOG), (0, 9, LOG), (8, 6, LOG), (16, 3, LOG), (16, 9, LOG)]),
    seg("wreck field", 6, 24, [(0, 2, WRECK), (8, 11, WRECK), (16, 2, WRECK), (24, 11, WRECK)]),
    # tier 7: combinations of the moving looks
    seg("anchor gauntlet", 7, 36, [(0, 11, ANCHOR), (0, 1, ROCK_M), (14, 3, WEED), (14, 11, CORAL_M),
                                   (28, 11, ANCHOR), (28, 1, ROCK_M)]),
    seg("puffer slalom", 7, 34, [(0, 6, PUFFER), (0, 1, ROCK_L), (16, 11, KELP_L),
                                 (16, 1, ROCK_S), (30, 6, PUFFER), (30, 11, CORAL_L)]),
    seg("narrow zigzag", 7, 30, [(0, 11, KELP_L), (0, 7, ROCK_S), (0, 1, ROCK_L),
                                 (15, 11, CORAL_L), (15, 9, CORAL_L), (15, 4, KELP_S), (15, 1, ROCK_M),
                                 (30, 11, KELP_L), (30, 7, ROCK_S), (30, 1, ROCK_L)]),
    # tier 8: the deep end
    seg("deep maze", 8, 48, [(0, 3, KELP_L), (0, 11, KELP_S),
                             (12, 11, KELP_L), (12, 7, CORAL_S), (12, 1, ROCK_S),
                             (24, 4, KELP_L), (24, 11, CORAL_M),
                             (36, 11, KELP_L), (36, 7, LOG),
                             (46, 3, KELP_L), (46, 11, CORAL_S)]),
    seg("storm of weed", 8, 30, [(0, 3, WEED), (0, 11, ANCHOR), (14, 3, WEED), (22, 11, KELP_L),
                                 (28, 3, WEED)]),
]

# Clear course after a trigger, by trigger: missiles need room to dodge.
TRIGGER_ROOM = {TRIG_MISSILE: 46, TRIG_ITEM: 32, TRIG_FRIEND: 32}


class Pattern:
    def __init__(self, idx, length, tier, seed, clocks, items, triggers):
        self.idx, self.length, self.tier = idx, length, tier
        self.rng = random.Random(seed)
        self.clocks, self.items, self.triggers = clocks, items, triggers
        self.obs = []          # (dist, slot, type)
        self.points = []       # (dist, slot, id) items and triggers
        self.figures = []      # (dist, figure)
        self.taken = set()     # (col, row) of coins, items and triggers

    def spacing(self):
        lo = max(3, 16 - 2 * self.tier)
        return self.rng.randint(lo, lo + 8)

    def pick_segment(self):
        pool = [s for s in SEGMENTS if s["tier"] <= self.tier]
        weights = [1 + 3 * (s["tier"] == self.tier) + 2 * (s["tier"] == self.tier - 1) for s in pool]
        return self.rng.choices(pool, weights)[0]

    def fits(self, x, s):
        """Whether segment s at x leaves a way through, given what is placed already."""
        new = [(x + dx, slot, k) for dx, slot, k in s["obs"]]
        upto = min(self.length, x + s["width"] + 3)
        obs = [o for o in self.obs + new if o[0] + 10 >= self.check_col]
        blocked, _ = model.build_grid(upto, obs)
        top = 24 - 2 * model.BODY_ROWS
        cur = self.check_set
        sets = {self.check_col: cur}
        for c in range(self.check_col + 1, upto + 1):
            cur = {y for y in range(top + 1)
                   if all(not blocked[c][r] for r in model.body_rows(y)) and
                   any((y + d) in cur for d in range(-model.SLOPE_HALF_ROWS, model.SLOPE_HALF_ROWS + 1))}
            if not cur:
                return None
            sets[c] = cur
        return sets

    def layout(self):
        end = self.length - 14
        events = [("clock", CLOCK)] * self.clocks + [("item", i) for i in self.items] + \
                 [("trigger", t) for t in self.triggers]
        self.rng.shuffle(events)
        # Events are spread evenly; obstacles fill the rest.
        rooms = [TRIGGER_ROOM.get(w, 20) if kind == "trigger" else 20 for kind, w in events]
        free = end - 14 - sum(rooms)
        marks = [int(14 + (k + 0.5) * free / len(events)) + sum(rooms[:k]) for k in range(len(events))]
        cursor, k = 14, 0
        self.gaps = []
        self.check_col, self.check_set = 0, set(range(24 - 2 * model.BODY_ROWS + 1))
        last_seg = None
        while True:
            if k < len(events) and cursor >= marks[k]:
                kind, what = events[k]
                room = TRIGGER_ROOM.get(what, 20) if kind == "trigger" else 20
                if cursor + room > end:
                    break
                self.gaps.append((cursor, cursor + room, kind, what))
                cursor += room
                k += 1
                continue
            placed = False
            for attempt in range(8):
                s = self.pick_segment()
                if s is last_seg:
                    continue
                shift = 4 * (attempt // 2)
                x = cursor + shift
                limit = marks[k] - 3 if k < len(events) else end
                if x + s["width"] > min(end, limit):
                    continue
                sets = self.fits(x, s)
                if sets is None:
                    continue
                if shift:
                    self.gaps.append((cursor, x, "gap", None))
                for dx, slot, kind in s["obs"]:
                    self.obs.append((x + dx, slot, kind))
                for dx, fid in s["coins"]:
                    self.figures.append((x + dx, fid))
                for dx, row, iid in s["items"]:
                    self.points.append((x + dx, row, iid))
                self.check_col, self.check_set = x, sets[x]
                last_seg = s
                gap = self.spacing()
                if k < len(events):
                    gap = max(3, min(gap, marks[k] - x - s["width"]))
                self.gaps.append((x + s["width"], x + s["width"] + gap, "gap", None))
                cursor = x + s["width"] + gap
                placed = True
                break
            if not placed:
                if k < len(events):
                    cursor = max(cursor + 4, min(marks[k], cursor + 12))
                    continue
                if cursor + 24 > end:
                    break
                cursor += 4
        self.placed_events = k

    def solve(self):
        blocked, self.raw = model.build_grid(self.length, self.obs)
        self.fwd, self.bwd = model.reachable_sets(blocked)
        return all(self.fwd)

    def reachable(self, col, row):
        return (col, row) not in self.raw and (col, row) not in self.taken and \
            model.cell_reachable(self.bwd, col, row)

    def place_points(self):
        for dist, row, iid in self.points:
            self.taken.add((dist, row))
        for a, b, kind, what in self.gaps:
            if kind == "gap":
                continue
            col = a + 4
            if kind == "trigger":
                self.points.append((a + 1, 6, what))
                self.taken.add((a + 1, 6))
                col = a + 6
            rows = [r for r in (5, 6, 4, 7, 3, 8, 2, 9) if self.reachable(col, r)]
            if kind != "trigger":
                row = self.rng.choice(rows[:4]) if rows else None
                if row is not None:
                    self.points.append((col, row, what))
                    self.taken.add((col, row))

    def figure_fits(self, dist, fid):
        cells = [(dist + dx, row) for dx, row, _ in FIGURES[fid][1]]
        if any(c < 1 or c > self.length - 12 for c, _ in cells):
            return False
        if any(self.figure_start_taken(dist)):
            return False
        return all(self.reachable(c, r) for c, r in cells)

    def figure_start_taken(self, dist):
        return [1 for d, _ in self.figures if d == dist]

    def place_figures(self):
        kept = []
        for dist, fid in self.figures:
            if self.figure_fits(dist, fid):
                kept.append((dist, fid))
                self.taken.update((dist + dx, row) for dx, row, _ in FIGURES[fid][1])
        self.figures = kept
        pool = [f for f in FIGURES if f not in (18, 20)]
        letters_done = False
        for a, b, kind, what in self.gaps:
            room = b - a - 3
            start = a + 2
            if kind == "trigger":
                start = a + 8
                room = b - start - 2
            elif kind in ("clock", "item"):
                start = a + 7
                room = b - start - 2
            if room < 6:
                continue
            if not letters_done and room >= 30 and self.tier >= 2 and self.rng.random() < 0.5:
                # Z U L I spelled in gold across a long open stretch.
                spots = [(start + 8 * i, f) for i, f in enumerate((11, 12, 13, 14))]
                if all(self.figure_fits(d, f) for d, f in spots):
                    for d, f in spots:
                        self.figures.append((d, f))
                        self.taken.update((d + dx, row) for dx, row, _ in FIGURES[f][1])
                    letters_done = True
                    continue
            cands = [f for f in pool if figure_width(f) <= room]
            self.rng.shuffle(cands)
            for f in cands:
                if self.figure_fits(start, f):
                    self.figures.append((start, f))
                    self.taken.update((start + dx, row) for dx, row, _ in FIGURES[f][1])
                    break

    def rows(self, first_id):
        by_dist = {}
        for dist, slot, kind in self.obs + self.points:
            row = by_dist.setdefault(dist, [0] * 13)
            assert row[slot] == 0, (self.idx, dist, slot)
            row[slot] = kind
        for dist, fid in self.figures:
            d = dist
            while by_dist.get(d, [0] * 13)[12]:
                d += 1
            by_dist.setdefault(d, [0] * 13)[12] = fid
            if d != dist:
                raise ValueError("figure shifted")
        out = []
        for n, dist in enumerate(sorted(by_dist)):
            r = by_dist[dist]
            out.append([first_id + n, self.idx, dist] + r[:12] + [r[12]])
        return out

    def build(self):
        self.layout()
        if not self.solve():
            raise ValueError("pattern %d has no way through" % self.idx)
        self.place_points()
        self.place_figures()
        return self


def pickups_of(p):
    picks = [(d, s, "item %d" % k) for d, s, k in p.points if k < 90]
    for dist, fid in p.figures:
        picks += [(dist + dx, row, "coin") for dx, row, _ in FIGURES[fid][1]]
    return picks


def check_segments():
    """Each segment alone, with open water around it, must be passable."""
    bad = []
    for s in SEGMENTS:
        length = s["width"] + 30
        obs = [(15 + dx, slot, k) for dx, slot, k in s["obs"]]
        picks = [(15 + dx + fx, row, "coin") for dx, fid in s["coins"]
                 for fx, row, _ in FIGURES[fid][1]]
        errs, unreached = model.check_pattern(length, obs, picks)
        if errs or unreached:
            bad.append((s["name"], errs, unreached))
    return bad
