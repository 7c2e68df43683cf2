#!/usr/bin/env python3
"""Back and Forward in a real window (Xvfb), typed by a script, against headless runs.

Back (F2) at a generation must show, and snapshot, exactly the screen the headless program shows
at the previous generation's first question; Forward (F3) must replay the next generation with the
choice made before; at the first brood and with nothing ahead either key must change nothing. A
different choice after Back must leave two kept sessions: the abandoned future, which replays to
its old end as the headless record of the same keys does, and the branch, which replays alone to
the window's end; the window's --record, --lineage and --broods must be the branch's. F4 and a
digit must continue that kept session at its last brood, into a new kept session. --watch must
show each brood of a recorded session in turn, as the headless program shows it at its first
question, and then wait for the keyboard. Exits 77 (skipped) when Xvfb is missing.

Usage: back_forward_test.py TWIGLINGS
"""
import os
import shutil
import subprocess
import sys
import time

import window_test as window
from window_test import Failure

# Three generations with the clock set before each brood, and an individual viewed alone.
START = "{Clock=10:11:12.13}n\n\n\n\n"
TO_SECOND = "n\n3{Clock=11:22:33.44}\n"
TO_THIRD = "y\n2\n1\n\nn\n4{Clock=12:34:56.78}\n"
ORIGINAL = START + TO_SECOND + TO_THIRD
# After Back, another parent for the third brood, and the end.
OTHER_THIRD = "n\n5{Clock=13:00:00.00}\n"
THE_END = "n\n\n"


def run(twiglings, env, folder, name, keys, *arguments, window_session=False):
    """Runs the program on the keys with a trace DIR/name; returns the trace's snapshots."""
    trace = os.path.join(folder, name)
    command = [twiglings, *(["--keys", keys] if keys else []), "--trace", trace, *arguments]
    if not window_session:
        command.insert(1, "--headless")
    result = subprocess.run(command, env=env, cwd=folder, capture_output=True, timeout=60)
    expected = 0 if window_session or (keys or "").endswith(THE_END) else 3
    if result.returncode != expected:
        raise Failure(f"{name}: exit status {result.returncode}, not {expected}: "
                      f"{result.stderr.decode()!r}")
    return snapshots(trace)


def snapshots(trace):
    names = sorted(os.listdir(trace))
    return [open(os.path.join(trace, name), "rb").read() for name in names]


def at_first_question(twiglings, env, folder, keys, name):
    """The snapshot (text and picture) of the screen where a headless run of the keys waits for
    the next key."""
    return run(twiglings, env, folder, name, keys)[-2:]


def kept_sessions(folder):
    sessions = os.path.join(folder, "state", "twiglings", "sessions")
    return sorted(os.path.join(sessions, name) for name in os.listdir(sessions))


def read(path):
    return open(path, "rb").read()


def check_back_and_branch(twiglings, env, folder):
    original = run(twiglings, env, folder, "original", ORIGINAL, "--record", "original.keys")
    # The headless run ends with the snapshot of the screen that waited when the keys ran out.
    before_back = original[:-2]
    second = at_first_question(twiglings, env, folder, START + TO_SECOND, "second")
    branch_keys = ORIGINAL + "{F2}" + OTHER_THIRD + THE_END
    shown = run(twiglings, env, folder, "window", branch_keys, "--record", "window.keys",
                "--lineage", "window.csv", "--broods", "window-broods.csv", window_session=True)
    if shown[:len(before_back)] != before_back:
        raise Failure("before Back, the window's trace is not the headless one")
    if shown[len(before_back):len(before_back) + 2] != second:
        raise Failure("Back does not show the second brood at its first question")
    print("ok: Back shows the generation before exactly as it was")

    abandoned, branch = sorted(kept_sessions(folder), key=lambda path: len(read(path)))[::-1]
    if read(abandoned) != read(os.path.join(folder, "original.keys")):
        raise Failure("the abandoned future is not what --record wrote of the same keys")
    if run(twiglings, env, folder, "abandoned", None, "--keys-file", abandoned)[:-2] != before_back:
        raise Failure("the abandoned future does not replay to its old end")
    replayed = subprocess.run([twiglings, "--headless", "--keys-file", branch, "--trace",
                               os.path.join(folder, "branch"), "--lineage", "branch.csv",
                               "--broods", "branch-broods.csv"], env=env, cwd=folder,
                              capture_output=True, timeout=60)
    after_back = shown[len(before_back):]
    if replayed.returncode != 0 or snapshots(os.path.join(folder, "branch"))[-len(after_back):] \
            != after_back:
        raise Failure("the branch does not replay alone to the window's end")
    if read(branch) != read(os.path.join(folder, "window.keys")):
        raise Failure("the window's --record is not the branch")
    for kept in ("", "-broods"):
        if read(os.path.join(folder, f"window{kept}.csv")) \
                != read(os.path.join(folder, f"branch{kept}.csv")):
            raise Failure(f"the window's --lineage or --broods is not the branch's ({kept})")
    print("ok: a different choice after Back leaves the old future and a branch that replays alone")
    return abandoned


def check_continue_from_list(twiglings, env, folder, abandoned):
    third = at_first_question(twiglings, env, folder, ORIGINAL, "third")
    before = set(kept_sessions(folder))
    # At the first question, the list; the branch is the latest kept session, the old future next.
    shown = run(twiglings, env, folder, "listed", "{F4}2" + THE_END, window_session=True)
    if shown[1:3] != third:
        raise Failure("F4 and 2 do not continue the second latest session at its last brood")
    added = set(kept_sessions(folder)) - before
    if len(added) != 1 or read(added.pop()) != read(abandoned) + THE_END.encode():
        raise Failure("continuing from the list does not keep the continued session anew")
    print("ok: F4 lists the kept sessions and a digit continues one at its last brood")


def check_forward(twiglings, env, folder):
    original = run(twiglings, env, folder, "plain", ORIGINAL + THE_END)
    first = at_first_question(twiglings, env, folder, START, "first")
    second = at_first_question(twiglings, env, folder, START + TO_SECOND, "second-again")
    third = at_first_question(twiglings, env, folder, ORIGINAL, "third")
    keys = START + "{F2}" + TO_SECOND + TO_THIRD + "{F3}{F2}{F2}{F2}{F3}{F3}{F3}" + THE_END
    shown = run(twiglings, env, folder, "forward", keys, window_session=True)
    before = len(run(twiglings, env, folder, "up-to-third", ORIGINAL)) - 2
    expected = original[:before] + second + first + second + third + original[before:]
    if shown != expected:
        raise Failure("Back, Forward and the bell at either end do not give the headless screens")
    sessions = kept_sessions(folder)
    if len(sessions) != 1:
        raise Failure(f"following the line kept {len(sessions)} sessions, not one")
    print("ok: Forward replays the choices made before, and both ends only ring the bell")


def check_watch(twiglings, env, folder):
    run(twiglings, env, folder, "recorded", ORIGINAL, "--record", "watched.keys")
    broods = [at_first_question(twiglings, env, folder, keys, f"brood-{number}")
              for number, keys in enumerate([START, START + TO_SECOND, ORIGINAL], 1)]
    trace = os.path.join(folder, "watched")
    program = subprocess.Popen([twiglings, "--watch", "watched.keys", "--pace", "0.2", "--trace",
                                trace], env=env, cwd=folder, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    # The title, the genes, the two prompts before the first brood, then one snapshot a brood.
    wanted = 2 * (4 + len(broods)) - 1
    deadline = time.monotonic() + 30
    while (not os.path.isdir(trace) or len(os.listdir(trace)) < wanted) \
            and time.monotonic() < deadline:
        time.sleep(0.05)
    time.sleep(0.5)  # nothing more may come: the keyboard has taken over
    program.terminate()
    _, err = program.communicate(timeout=10)
    if program.returncode != 143 or err:
        raise Failure(f"--watch: exit status {program.returncode}, stderr {err!r}")
    shown = snapshots(trace)
    if len(shown) != wanted or [shown[-6:-4], shown[-4:-2], shown[-2:]] != broods:
        raise Failure("--watch does not show each brood in turn and then wait")
    print("ok: --watch shows each brood at its pace and hands over at the end")


def main():
    twiglings = os.path.abspath(sys.argv[1])
    if shutil.which("Xvfb") is None:
        print("skipped: Xvfb not installed")
        return window.SKIPPED
    plain = window.without_display(os.environ)
    with window.display_and_folder(plain, "twiglings-back-") as (env, folder):
        abandoned = check_back_and_branch(twiglings, env, folder)
        check_continue_from_list(twiglings, env, folder, abandoned)
    with window.display_and_folder(plain, "twiglings-forward-") as (env, folder):
        check_forward(twiglings, env, folder)
        check_watch(twiglings, env, folder)
    return 0


if __name__ == "__main__":
    window.run_test(main)
