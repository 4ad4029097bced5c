"""scripts/check_layers.py over small source trees: what it lets through and what it names."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import check_layers  # noqa: E402


def tree(files):
    """A temporary source tree of {path: text}."""
    root = tempfile.TemporaryDirectory()
    for path, text in files.items():
        full = os.path.join(root.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


def faults(files):
    with tree(files) as root:
        return check_layers.check(root)


class IncludeOrderTest(unittest.TestCase):
    def test_includes_down_the_order_pass_and_up_it_fail(self):
        cases = [
            # (including file, included file, allowed)
            ("game/run/A.cpp", "game/online/B.h", True),
            ("game/run/A.cpp", "game/actors/B.h", True),
            ("game/meta/A.cpp", "game/run/B.h", True),
            ("game/frame/A.cpp", "game/frame/bundles/B.h", True),
            ("game/frame/screens/A.cpp", "game/frame/popups/B.h", True),
            ("game/online/A.cpp", "services/B.h", True),
            ("game/online/A.cpp", "game/wire/B.h", True),
            ("server/A.cpp", "game/data/B.h", True),
            ("server/A.cpp", "game/wire/B.h", True),
            ("tools/bundle/A.cpp", "game/frame/bundles/B.h", True),
            ("app/A.cpp", "game/meta/B.h", True),
            ("tests/game/A.cpp", "app/B.h", True),
            ("game/run/A.cpp", "game/meta/B.h", False),
            ("game/online/A.cpp", "game/actors/B.h", False),
            ("game/actors/A.cpp", "game/run/B.h", False),
            ("game/data/A.cpp", "game/frame/B.h", False),
            ("game/data/A.cpp", "game/wire/B.h", False),
            ("engine/core/A.cpp", "game/data/B.h", False),
            ("services/A.cpp", "game/online/B.h", False),
            ("game/frame/bundles/A.cpp", "game/frame/utilities/B.h", False),
            ("server/A.cpp", "game/frame/B.h", False),
            ("server/A.cpp", "game/online/B.h", False),
            ("game/run/A.cpp", "server/B.h", False),
            ("tools/bundle/A.cpp", "game/frame/resources/B.h", False),
            ("game/run/A.cpp", "tests/support/B.h", False),
        ]
        for source, target, allowed in cases:
            found = faults({source: f'#include <vector>\n#include "{target}"\n', target: ""})
            if allowed:
                self.assertEqual(found, [], f"{source} -> {target}")
            else:
                self.assertEqual(len(found), 1, f"{source} -> {target}: {found}")
                self.assertTrue(found[0].startswith(f"{source}:2: includes {target}:"), found[0])

    def test_a_folder_outside_the_order_is_named(self):
        found = sorted(faults({"game/shop/A.cpp": "", "game/run/B.cpp": '#include "game/shop/A.h"\n'}))
        self.assertEqual(len(found), 2, found)
        self.assertIn("game/run/B.cpp:1: includes game/shop/A.h", found[0])
        self.assertIn("game/shop/A.cpp: its folder has no place in the layer order", found[1])

    def test_a_local_include_resolves_beside_the_file(self):
        files = {"game/data/A.cpp": '#include "A.h"\n', "game/data/A.h": '#include "../run/B.h"\n',
                 "game/run/B.h": ""}
        self.assertEqual(faults(files), ["game/data/A.h:1: includes game/run/B.h: game/data may use engine"])

    def test_the_server_reaching_sdl_through_an_allowed_header_fails_with_the_chain(self):
        files = {
            "server/Rules.cpp": '#include "game/data/Table.h"\n',
            "game/data/Table.h": '#include "engine/core/Random.h"\n',
            "engine/core/Random.h": '#include "engine/core/Clock.h"\n',
            "engine/core/Clock.h": "#include <SDL.h>\n",
        }
        found = faults(files)
        self.assertEqual(len(found), 1, found)
        self.assertIn("server/Rules.cpp: reaches <SDL.h> through game/data/Table.h -> "
                      "engine/core/Random.h -> engine/core/Clock.h", found[0])
        files["engine/core/Clock.h"] = "#include <chrono>\n"
        self.assertEqual(faults(files), [])

    def test_the_client_may_reach_sdl(self):
        self.assertEqual(faults({"game/run/A.cpp": '#include "engine/render/R.h"\n',
                                 "engine/render/R.h": "#include <SDL.h>\n#include <box2d/b2_body.h>\n"}), [])


if __name__ == "__main__":
    unittest.main()
