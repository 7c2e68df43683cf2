#!/usr/bin/env python3
"""Every shell example of README.md and docs/*.md, run as written in a copy of the tree whose build
folder holds the program, with `twiglings` on the PATH, no display and a home of its own. Each
example must end with status 0 and leave every file of the copy as it was; new files are allowed.

An example that cannot run here says so on the line before its block, in a comment the reader
does not see: <!-- example: needs a display -->, <!-- example: needs a person --> or
<!-- example: runs the suite --> (the suite or a whole build of its own, which this test is part
of). Only those are skipped; any other mark is a mistake and fails.

Usage: doc_examples_test.py SOURCE_FOLDER PROGRAM
"""
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP_REASONS = {"needs a display", "needs a person", "runs the suite"}
MARK = re.compile(r"<!--\s*example:\s*(.*?)\s*-->")
TIMEOUT = 300


class Failure(Exception):
    pass


def examples(path):
    """(line, reasons to skip, text) of every ```sh block in the Markdown file."""
    found = []
    lines = open(path, encoding="utf-8").read().splitlines()
    index = 0
    while index < len(lines):
        if lines[index].strip() == "```sh":
            start = index
            index += 1
            body = []
            while lines[index].strip() != "```":
                body.append(lines[index])
                index += 1
            mark = MARK.fullmatch(lines[start - 1].strip()) if start > 0 else None
            reasons = [reason.strip() for reason in mark.group(1).split(";")] if mark else []
            unknown = [reason for reason in reasons if reason not in SKIP_REASONS]
            if unknown:
                raise Failure(f"{path}:{start + 1}: unknown example mark {unknown}")
            found.append((start + 1, reasons, "\n".join(body) + "\n"))
        index += 1
    return found


def tree_files(source):
    """The files a fresh clone has: the tracked ones, and new ones not ignored."""
    listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                             "--exclude-standard"], capture_output=True, check=True).stdout
    return [name for name in listed.decode().split("\0")
            if name and os.path.isfile(os.path.join(source, name))]


def fingerprints(root, names):
    """Content, inode and time of each file: a file written again with the same bytes, or
    replaced by a rename, is a change too."""
    prints = {}
    for name in names:
        path = os.path.join(root, name)
        if os.path.isfile(path):
            status = os.stat(path)
            prints[name] = (hashlib.sha256(open(path, "rb").read()).hexdigest(), status.st_ino,
                            status.st_mtime_ns)
        else:
            prints[name] = None
    return prints


def copy_tree(source, names, copy, program):
    for name in names:
        target = os.path.join(copy, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(os.path.join(source, name), target)
    # The build folder as ./play leaves it: the program, its window's module, the manual page.
    built = os.path.dirname(program)
    os.makedirs(os.path.join(copy, "build"))
    for name in ("twiglings", "twiglings-window.so", "twiglings.1"):
        if os.path.exists(os.path.join(built, name)):
            shutil.copy2(os.path.join(built, name), os.path.join(copy, "build", name))


def example_environment(folder, copy):
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
           and not name.startswith("XDG_")}
    home = os.path.join(folder, "home")
    os.makedirs(home)
    env["HOME"] = home
    # The examples' python3 is the one the build found, with Debian's modules.
    env["PATH"] = os.pathsep.join([os.path.join(copy, "build"), os.path.dirname(sys.executable),
                                   env.get("PATH", "")])
    return env


def run_example(where, text, copy, env, prints, names):
    done = subprocess.run(["bash", "-e", "-o", "pipefail", "-c", text], cwd=copy, env=env,
                          capture_output=True, text=True, timeout=TIMEOUT,
                          stdin=subprocess.DEVNULL)
    if done.returncode != 0:
        raise Failure(f"{where} ended with {done.returncode}:\n{text}{done.stdout}{done.stderr}")
    changed = [name for name, value in fingerprints(copy, names).items()
               if value != prints[name]]
    if changed:
        raise Failure(f"{where} changed {', '.join(changed)}:\n{text}")


def main():
    source, program = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    documents = [os.path.join(source, "README.md")] + sorted(
        glob.glob(os.path.join(source, "docs", "*.md")))
    with tempfile.TemporaryDirectory(prefix="twiglings-docs-") as folder:
        copy = os.path.join(folder, "tree")
        names = tree_files(source)
        copy_tree(source, names, copy, program)
        prints = fingerprints(copy, names)
        env = example_environment(folder, copy)
        ran = skipped = 0
        for document in documents:
            for line, reasons, text in examples(document):
                where = f"{os.path.relpath(document, source)}:{line}"
                if reasons:
                    print(f"skipped: {where} ({'; '.join(reasons)})")
                    skipped += 1
                    continue
                run_example(where, text, copy, env, prints, names)
                print(f"ok: {where}")
                ran += 1
    print(f"ok: {ran} examples ran and changed no file of the tree; {skipped} skipped")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
