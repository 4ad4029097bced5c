"""Pictures drawn by hand in content/Art that the generator indexes but never writes."""

# (path, what, cells, frames)
ROWS = [
    ("Actors/Missiles/Rail_Line.svg", "missile warning line, white for tinting, arrows toward the swimmer",
     "drawn at the width it shows", "one look; tinted yellow then red"),
    ("Effects/Dash_Trail.svg", "comet trail behind the swimmer during a dash", "4 x 2", "one look"),
    ("Effects/FeverDash_Trail.svg", "comet trail behind the swimmer during the fever dash", "4 x 2", "one look"),
    ("Effects/Magnet_Field.svg", "pulling field around the swimmer while the magnet runs", "2 x 2", "one look"),
]


def make(root):
    import artlib
    for row in ROWS:
        artlib.README_ROWS.append(row)
