#!/usr/bin/env python3
"""Writes the game's SVG art into content/Art and its index content/Art/README.md.

Usage: make_art.py [content/Art folder]   (default: the repository's content/Art)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib  # noqa: E402
import player  # noqa: E402
import obstacles  # noqa: E402
import friends_items  # noqa: E402
import scenery  # noqa: E402

MODULES = [player, obstacles, friends_items, scenery]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "Art")
    root = os.path.normpath(root)
    for m in MODULES:
        m.make(root)
    print(f"make_art: {len(artlib.README_ROWS)} files under {root}")


if __name__ == "__main__":
    main()
