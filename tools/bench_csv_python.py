#!/usr/bin/env python3
"""Reads the table texts that `csv_bench --write-text=DIR` wrote with Python's csv module and
prints MB/s, for comparison with our own table reader on the same text.

Usage: tools/bench_csv_python.py DIR [--repeat N]
"""

import argparse
import csv
import io
import os
import sys
import time


def read_all(text):
    rows = 0
    for record in csv.reader(io.StringIO(text, newline="")):
        if record:
            rows += 1
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--repeat", type=int, default=5)
    args = ap.parse_args()
    for name in ("texts.csv", "patterns.csv"):
        path = os.path.join(args.dir, name)
        with open(path, "rb") as f:
            data = f.read()
        best = None
        for _ in range(args.repeat):
            start = time.perf_counter()
            # Decoding is part of reading a table text, as it is for the game.
            rows = read_all(data.decode("utf-8"))
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
        print("%-13s %7d rows  %6.1f MB/s (best of %d)" % (name, rows, len(data) / 1e6 / best, args.repeat))
    return 0


if __name__ == "__main__":
    sys.exit(main())
