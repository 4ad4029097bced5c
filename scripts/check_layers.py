#!/usr/bin/env python3
"""Fails on an include against the layer order of docs/ARCHITECTURE.md.

Every library publishes the repository root as its include folder, so the compiler lets any
file include any other; this check is what keeps the order true. Usage:
    scripts/check_layers.py [--root DIR]
Prints one line per wrong include (file:line, what it includes, what the folder may use) and
exits 1 when there is any, 0 when there is none.
"""

import argparse
import os
import re
import sys

# The client's layers, lowest first: a folder may use those before it.
ORDER = ["engine", "game/data", "game/frame", "game/online", "game/actors", "game/run",
         "game/meta", "app"]


def _below(folder):
    return ORDER[:ORDER.index(folder)]


# Folder -> the folders its files may include besides their own. The longest matching folder
# names a file's rule.
RULES = {
    "engine": [],
    # Stand-ins for outside services know nothing of the game.
    "services": ["engine"],
    "game/data": _below("game/data"),
    # The wire records are shared with the server, so they stand on the tables alone.
    "game/wire": ["engine", "game/data"],
    "game/frame": _below("game/frame"),
    # The bundle format is linked by zuli-bundle too, without the rest of the frame.
    "game/frame/bundles": ["engine"],
    # The content as tables: what the server and the tools read without a window.
    "game/content": ["engine", "game/data", "game/frame/bundles"],
    "game/online": _below("game/online") + ["services", "game/wire"],
    "game/actors": _below("game/actors") + ["services", "game/wire"],
    "game/run": _below("game/run") + ["services", "game/wire"],
    "game/meta": _below("game/meta") + ["services", "game/wire"],
    # The server shares the tables (and the bundles it serves) and the wire records with the
    # client, and nothing else.
    "server": ["engine", "game/data", "game/wire", "game/content", "game/frame/bundles"],
    # app wires everything.
    "app": _below("app") + ["services", "game/wire", "game/content", "server", "tools"],
    "tools": ["engine", "game/data", "game/frame", "game/content", "game/actors"],
    "tools/bundle": ["engine", "game/frame/bundles"],
    "tools/soundgen": [],
    "tools/artsheet": [],
}

# Folders whose includes, followed all the way down, reach no SDL or Box2D header: they are
# linked by programs without a window (the server, the bundle builder).
SDL_FREE = ["server", "game/wire", "game/frame/bundles", "game/content", "tools/bundle"]

# Tests and benchmarks may include anything; nothing else may include them.
UNCHECKED = ["tests", "bench"]

SOURCE_FOLDERS = ["engine", "services", "game", "server", "app", "tools", "tests", "bench"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r"^(SDL[0-9]?[_./]|box2d/)")


def folder_of(path, keys):
    """The longest key that is `path` or one of its parent folders, or None."""
    best = None
    for key in keys:
        if (path == key or path.startswith(key + "/")) and (best is None or len(key) > len(best)):
            best = key
    return best


def is_under(path, folder):
    return path == folder or path.startswith(folder + "/")


class Source:
    def __init__(self, root):
        self.root = root
        self._includes = {}

    def files(self):
        for top in SOURCE_FOLDERS:
            base = os.path.join(self.root, top)
            for dirpath, dirnames, filenames in os.walk(base):
                dirnames.sort()
                for name in sorted(filenames):
                    if name.endswith(SOURCE_SUFFIXES):
                        full = os.path.join(dirpath, name)
                        yield os.path.relpath(full, self.root).replace(os.sep, "/")

    def includes(self, path):
        """(line number, included path, is project file) of each include in `path`."""
        if path not in self._includes:
            found = []
            try:
                with open(os.path.join(self.root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m:
                            found.append((number,) + self._resolve(path, m.group(1), m.group(2)))
            except OSError:
                pass
            self._includes[path] = found
        return self._includes[path]

    def _resolve(self, path, quote, name):
        if name.split("/")[0] in SOURCE_FOLDERS:
            return name, True
        if quote == '"':
            local = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
            if os.path.isfile(os.path.join(self.root, local)):
                return local, True
        return name, False

    def sdl_chain(self, path):
        """The include chain from `path` to the first SDL or Box2D header, or None."""
        seen = set()
        stack = [(path, [path])]
        while stack:
            current, chain = stack.pop()
            if current in seen:
                continue
            seen.add(current)
            for _, name, project in self.includes(current):
                if not project:
                    if SDL_HEADER.match(name):
                        return chain + ["<" + name + ">"]
                elif name not in seen:
                    stack.append((name, chain + [name]))
        return None


def check(root):
    """Every wrong include below `root`, as printable lines."""
    source = Source(root)
    faults = []
    for path in source.files():
        if folder_of(path, UNCHECKED):
            continue
        folder = folder_of(path, RULES)
        if folder is None:
            faults.append(f"{path}: its folder has no place in the layer order "
                          f"(add it to scripts/check_layers.py and docs/ARCHITECTURE.md)")
            continue
        allowed = [folder] + RULES[folder]
        for number, name, project in source.includes(path):
            if not project:
                continue
            # By path: a folder may use the sub-folders of what it may use (the frame's bundles).
            if not any(is_under(name, a) for a in allowed):
                may = ", ".join(RULES[folder]) or "nothing outside itself"
                faults.append(f"{path}:{number}: includes {name}: {folder} may use {may}")
        if folder_of(path, SDL_FREE):
            chain = source.sdl_chain(path)
            if chain:
                faults.append(f"{path}: reaches {chain[-1]} through {' -> '.join(chain[1:-1]) or 'itself'}: "
                              f"{folder_of(path, SDL_FREE)} is linked without SDL and Box2D")
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args(argv)
    faults = check(os.path.abspath(args.root))
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} include(s) against the order "
              f"{' <- '.join(f.split('/')[-1] for f in ORDER)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
