#!/usr/bin/env python3
"""Reads the table texts that `csv_bench --write-text=DIR` wrote with Python's csv module and
prints MB/s, for comparison with our own table reader on the same text.

  read: every record enumerated, as csv_bench's BM_CsvParse_* do
  load: every record kept as a typed row (integers converted, patterns grouped by number,
        texts keyed by their id), as csv_bench's BM_TableLoad_* do

Both sides are reported as the best of N runs. With --ours, csv_bench first writes the texts
to DIR, so both read the very same bytes, and its best rates are printed beside Python's with
the ratio.

Usage: tools/python/bench_csv_python.py DIR [--repeat N] [--ours PATH_TO_csv_bench]
"""

import argparse
import csv
import io
import json
import os
import subprocess
import sys
import time


def read(text):
    rows = 0
    for record in csv.reader(io.StringIO(text, newline="")):
        if record:
            rows += 1
    return rows


def load_texts(text):
    table = {}
    for record in csv.reader(io.StringIO(text, newline="")):
        if record:
            table[record[0]] = tuple(record[1:14])
    return len(table)


def load_patterns(text):
    patterns = {}
    for record in csv.reader(io.StringIO(text, newline="")):
        if not record:
            continue
        cells = [int(c) if c else 0 for c in record[:16]]
        slots = [(i, v) for i, v in enumerate(cells[3:15]) if v > 0]
        patterns.setdefault(cells[1], []).append((cells[0], cells[2], slots, cells[15]))
    return sum(len(rows) for rows in patterns.values())


def best_rate(fn, text, size, repeat):
    best = None
    for _ in range(repeat):
        start = time.perf_counter()
        # Decoding is part of reading a table text, as it is for the game.
        rows = fn(text.decode("utf-8"))
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return rows, size / 1e6 / best


# csv_bench's benchmark for each file and kind.
OURS = {
    ("texts.csv", "read"): "BM_CsvParse_Texts",
    ("texts.csv", "load"): "BM_TableLoad_Texts",
    ("patterns.csv", "read"): "BM_CsvParse_Patterns",
    ("patterns.csv", "load"): "BM_TableLoad_Patterns",
}


def our_rates(bench, repeat):
    """Best MB/s of each csv_bench benchmark over repeat runs."""
    out = subprocess.run([bench, "--benchmark_format=json", "--benchmark_repetitions=%d" % repeat],
                         check=True, capture_output=True, text=True).stdout
    best = {}
    for entry in json.loads(out)["benchmarks"]:
        if entry.get("run_type") != "iteration":
            continue
        name = entry["run_name"]
        best[name] = max(best.get(name, 0.0), entry["MB/s"])
    return best


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--repeat", type=int, default=5)
    ap.add_argument("--ours", metavar="CSV_BENCH", help="also run csv_bench and print the ratio")
    args = ap.parse_args()
    ours = None
    if args.ours:
        subprocess.run([args.ours, "--write-text=" + args.dir], check=True, stdout=subprocess.DEVNULL)
        ours = our_rates(args.ours, args.repeat)
    for name, load in (("texts.csv", load_texts), ("patterns.csv", load_patterns)):
        with open(os.path.join(args.dir, name), "rb") as f:
            data = f.read()
        for kind, fn in (("read", read), ("load", load)):
            rows, rate = best_rate(fn, data, len(data), args.repeat)
            line = "%-13s %s %7d rows  python %7.1f MB/s" % (name, kind, rows, rate)
            if ours is not None:
                mine = ours[OURS[(name, kind)]]
                line += "  ours %7.1f MB/s  %5.1fx" % (mine, mine / rate)
            print(line + "  (best of %d)" % args.repeat)
    return 0


if __name__ == "__main__":
    sys.exit(main())
