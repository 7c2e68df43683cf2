#!/usr/bin/env python3
"""Usage: include_arrows.py SOURCE_DIR

Reads every #include of the libraries' code and fails, naming the file, its line and the arrow,
on one that points against the direction the README gives: app and web -> pictures -> session ->
breeding -> drawing -> console <- platform, session -> platform, and formats (above drawing) used
by platform, session, pictures, app and web. The system's code (console, drawing, breeding) reaches no platform, window,
page or file format; only platform/sdl reaches SDL and X11, only web emscripten, only app CLI11.
"""
import os
import re
import sys
import tempfile

# What each library's code may include, itself aside.
MAY_USE = {
    "console": set(),
    "drawing": {"console"},
    "breeding": {"drawing", "console"},
    "formats": {"drawing", "console"},
    "platform": {"formats", "console"},
    "session": {"platform", "formats", "breeding", "drawing", "console"},
    "pictures": {"session", "platform", "formats", "breeding", "drawing", "console"},
    "app": {"pictures", "session", "platform", "formats", "breeding", "drawing", "console"},
    "web": {"pictures", "session", "platform", "formats", "breeding", "drawing", "console"},
}
# Outside libraries, by the first part of their header's name, and the folders that may use them.
OUTSIDE = {
    "SDL": ("platform/sdl/",),
    "X11": ("platform/sdl/",),
    "emscripten": ("web/",),
    "CLI": ("app/",),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def arrows_against(root):
    for library, may_use in MAY_USE.items():
        for folder, _, files in os.walk(os.path.join(root, library)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".hpp")):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        header = match.group(2)
                        first = re.split(r"[/_.]", header)[0]
                        if match.group(1) == '"' and "/" in header and first in MAY_USE:
                            if first != library and first not in may_use:
                                yield f"{relative}:{number}: {library} -> {first} ({header})"
                        elif first in OUTSIDE and not relative.startswith(OUTSIDE[first]):
                            yield f"{relative}:{number}: {library} -> {first} ({header})"


def catches_an_arrow_up():
    """The check itself, on a made-up tree: drawing reaching up to breeding, and SDL outside the
    window, must both be found, and an arrow down must not."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "drawing"))
        with open(os.path.join(root, "drawing", "tree.cpp"), "w", encoding="utf-8") as source:
            source.write('#include "console/screen.hpp"\n#include "breeding/mutate.hpp"\n'
                         "#include <SDL.h>\n")
        return [arrow.split(": ", 1)[1] for arrow in arrows_against(root)] == [
            "drawing -> breeding (breeding/mutate.hpp)", "drawing -> SDL (SDL.h)"]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    if not catches_an_arrow_up():
        print("the check misses an arrow against the layout", file=sys.stderr)
        return 1
    wrong = list(arrows_against(sys.argv[1]))
    for arrow in wrong:
        print(f"an arrow against the layout: {arrow}", file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
