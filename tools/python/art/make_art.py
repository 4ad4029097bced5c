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
import hud  # noqa: E402
import treasures  # noqa: E402
import handmade  # noqa: E402

MODULES = [player, obstacles, friends_items, scenery, hud, treasures, handmade]


HEADER = """# Zuli art

Every picture here is an SVG drawn for Zuli. The files under Actors/, Scenery/, HUD/ and Effects/
are written by `tools/python/art/make_art.py` (edit the generator, not the files, then run it);
`artsheet <content/Art> <out.png> [cell px] [filter]` renders them into one labelled contact
sheet, `artsheet --scene <content/Art> <out.png> Reef|Kelp|Wreck` a mock run screen at 1280x720,
and `artsheet --check <content/Art>` fails on any file the game's SVG reader cannot draw (build
it with `ninja artsheet`). UI/ and Gallery/ are drawn by hand, and so are the few files that
`tools/python/art/handmade.py` lists (indexed here, never written by the generator).

One cell is the play-area height divided by 12 (about 60 px at 1280x720); in the files 64 units
are one cell. Actors face right unless the table says otherwise (missiles and the boss swim left).
Shapes only: paths, circles, ellipses, rects, polygons, gradients given in percentages, opacity
and round-joined strokes, which the game's SVG reader draws faithfully.

Frames: `_0`, `_1`, ... are the frames of one looping animation, played in order. The swimmer
has one set of files per costume skin (the costume table's skin column): `<skin>_swim_0..2`
(loop while swimming), `<skin>_up` and `<skin>_down` (held while rising or sinking; the game
may also tilt a swim frame instead), `<skin>_hit` (Move_Hit) and `<skin>_escape` (Move_Escape).
Swinging_Anchor and Sea_Anemone are drawn upright (anchor hanging from its top centre, anemone
on its base); the game swings them about those points. Rail_Line and Rail_Marker are white so the warning can tint them yellow, then red.
Scenery layers `<Name>_0` to `<Name>_3` go back to front; each tiles sideways.

| File | What | Size (cells) | Frames |
|---|---|---|---|
"""


def write_readme(root):
    rows = sorted(artlib.README_ROWS)
    with open(os.path.join(root, "README.md"), "w", encoding="utf-8") as f:
        f.write(HEADER)
        for rel, what, cells, frames in rows:
            f.write(f"| {rel} | {what} | {cells} | {frames} |\n")
        f.write("| UI/*.svg, Gallery/*.svg | hand-drawn interface and gallery pieces | | |\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "..", "content", "Art")
    root = os.path.normpath(root)
    for m in MODULES:
        m.make(root)
    write_readme(root)
    print(f"make_art: {len(artlib.README_ROWS)} files under {root}")


if __name__ == "__main__":
    main()
