#!/usr/bin/env python3
"""Reads the table texts that `csv_bench --write-text=DIR` wrote with Python's csv module and
prints MB/s, for comparison with our own table reader on the same text.

  read: every record enumerated, as csv_bench's BM_CsvParse_* do
  load: every record kept as a typed row (integers converted, patterns grouped by number,
        texts keyed by their id), as csv_bench's BM_TableLoad_* do

Usage: tools/bench_csv_python.py DIR [--repeat N]
"""

import argparse
import csv
import io
import os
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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--repeat", type=int, default=5)
    args = ap.parse_args()
    for name, load in (("texts.csv", load_texts), ("patterns.csv", load_patterns)):
        with open(os.path.join(args.dir, name), "rb") as f:
            data = f.read()
        for kind, fn in (("read", read), ("load", load)):
            rows, rate = best_rate(fn, data, len(data), args.repeat)
            print("%-13s %s %7d rows %7.1f MB/s (best of %d)" % (name, kind, rows, rate, args.repeat))
    return 0


if __name__ == "__main__":
    sys.exit(main())
