#!/usr/bin/env python3
"""F7's album and F8's fossil record in a real window (Xvfb), against headless runs and the
history tool.

F7's album, closed by a key, must leave the trace and the session as they were; a click on an
entry of it must start a new session from its genes, typed through the dialogue: the window then
shows what the headless program shows after those keys, the session left stays kept as it was,
and the new one is kept with those keys. F8 must show the session's fossil record as `twiglings
history` draws it from the kept session, opened at its latest generations, and scroll it by keys
and the wheel; Esc must take it away, leaving the program's screen and the trace as they were; a
click on a framed parent must go back to the brood it was chosen from, as Back does. Exits 77
(skipped) when Xvfb, xdotool or xwd are missing.

Usage: album_history_test.py TWIGLINGS
"""
import os
import re
import shutil
import subprocess
import sys
import time
import zlib

import window_test as window
from window_test import Failure

# The album's two entries, oldest first: the second stands at grid place 2.
ALBUM = ["6,2,8,1,2,135,90,10", "5,3,7,2,2,120,80,12"]
FIRST_SESSION = "n\n\n\n\n"
STARTED = "y\n" + "".join(gene + "\n" for gene in ALBUM[1].split(","))
# The typed genes' biomorph and the first brood, then two generations more, to the third brood.
FIRST_BROOD = STARTED + "\n\n"
BRED = "\n\nn\n3\nn\n4\n"
THE_END = "n\n\n"
CAPTION_ROWS = 8  # the record's caption on the top text row
VIEW_ROWS = window.SCREEN_HEIGHT - CAPTION_ROWS
NOTE_ROWS = 16  # the history tool's closing note, which the window leaves out
RECORD_ROW_PITCH = 126
LABEL_WIDTH, COLUMN_PITCH, GAP = 48, 84, 4


def kept_sessions(folder):
    sessions = os.path.join(folder, "state", "twiglings", "sessions")
    return sorted(os.path.join(sessions, name) for name in os.listdir(sessions))


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def type_keys(env, window_id, keys):
    for command in window.xdotool_commands(keys, window_id):
        window.xdotool(env, *command)


def program_screen(twiglings, folder, keys):
    """The window's picture of the headless screen waiting after the keys, with the cursor."""
    rows, mode, row, column = window.headless_screen(twiglings, keys, folder)
    return window.at_whole_scale(window.with_cursor(rows, mode, row, column))


def click(env, window_id, x, y, button="1"):
    window.xdotool(env, "mousemove", "--sync", "--window", window_id, str(x), str(y))
    window.xdotool(env, "click", button)
    window.xdotool(env, "mousemove", "--sync", "--window", window_id, "0", "0")


def trace_snapshots(trace):
    return len(os.listdir(trace))


def check_album_starts_a_session(twiglings, env, folder, window_id, trace):
    type_keys(env, window_id, FIRST_SESSION)
    shown = program_screen(twiglings, folder, FIRST_SESSION)
    window.wait_for_picture(env, window_id, shown, "the first session's brood")
    (left,) = kept_sessions(folder)
    before = read(left)
    snapshots = trace_snapshots(trace)
    window.xdotool(env, "key", "F7")
    window.wait_for_change(env, window_id, shown, 2000, "F7's album")
    window.xdotool(env, "key", "Escape")
    window.wait_for_picture(env, window_id, shown, "after F7 and Esc", timeout=5)
    if trace_snapshots(trace) != snapshots or read(left) != before:
        raise Failure("F7's album, closed by a key, went into the trace or the session")
    window.xdotool(env, "key", "F7")
    window.wait_for_change(env, window_id, shown, 2000, "F7's album again")
    click(env, window_id, *window.grid_place(2))
    window.wait_for_picture(env, window_id, program_screen(twiglings, folder, STARTED),
                            "the new session started from the album's second entry")
    sessions = kept_sessions(folder)
    if len(sessions) != 2 or read(left) != before:
        raise Failure("the session left is not kept as it was beside the new one")
    (new,) = set(sessions) - {left}
    if re.sub(r"\{Clock=[^}]*\}", "", read(new)) != STARTED:
        raise Failure(f"the new session is not kept as the genes typed: {read(new)!r}")
    print("ok: a click in F7's album starts a new session from those genes, both kept")
    return new


def read_bitmap_png(path):
    """The lit pixels of a 1-bit PNG, row by row, as booleans."""
    data = open(path, "rb").read()
    at, idat, header = 8, b"", None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        header = body if kind == b"IHDR" else header
        idat += body if kind == b"IDAT" else b""
        at += 12 + length
    width, height = int.from_bytes(header[:4], "big"), int.from_bytes(header[4:8], "big")
    if header[8:10] != b"\x01\x00":
        raise Failure(f"{path} is not a 1-bit grey PNG")
    raw, stride, rows, previous = zlib.decompress(idat), (width + 7) // 8, [], None
    previous = bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        previous = window.unfilter(line[0], bytearray(line[1:]), previous)
        rows.append([bool(previous[x // 8] & (0x80 >> (x % 8))) for x in range(width)])
    return rows


def record_view(record, top):
    """The window's rows below the caption showing the record from row `top`, black around it."""
    black = bytes(window.SCREEN_WIDTH)
    view = []
    for y in range(top, top + VIEW_ROWS):
        if y < len(record):
            row = record[y][:window.SCREEN_WIDTH]
            view.append(bytes(0xFF if lit else 0 for lit in row) + black[len(row):])
        else:
            view.append(black)
    return window.at_whole_scale(view)


def wait_for_record(env, window_id, expected, what, timeout=10):
    """Waits until the window below the caption row shows the expected rows."""
    deadline = time.monotonic() + timeout
    below = CAPTION_ROWS * window.SCALE_DOWN
    while True:
        rows = [channels[1] for channels in window.capture(env, window_id)[2]][below:]
        if rows == expected:
            return
        if time.monotonic() > deadline:
            window.write_png_grey("window-f8.png", rows)
            raise Failure(f"{what}: the window does not show the history tool's record "
                          "(saved as window-f8.png)")
        time.sleep(0.1)


def check_history(twiglings, env, folder, window_id, session, trace):
    type_keys(env, window_id, BRED)
    shown = program_screen(twiglings, folder, STARTED + BRED)
    window.wait_for_picture(env, window_id, shown, "the third brood")
    drawn = os.path.join(folder, "history.png")
    subprocess.run([twiglings, "history", session, "-o", drawn, "--display-pixels"], env=env,
                   check=True, capture_output=True, timeout=60)
    record = read_bitmap_png(drawn)[:-NOTE_ROWS]
    if len(record) != 4 * RECORD_ROW_PITCH:
        raise Failure(f"the history tool drew {len(record)} rows of pixels, not four rows")
    snapshots = trace_snapshots(trace)

    window.xdotool(env, "key", "F8")
    wait_for_record(env, window_id, record_view(record, len(record) - VIEW_ROWS),
                    "F8, opened at the latest generations")
    lowest = len(record) - VIEW_ROWS
    for key, top in (("Home", 0), ("Down", 24), ("Page_Down", 192), ("End", lowest)):
        window.xdotool(env, "key", key)
        wait_for_record(env, window_id, record_view(record, top), f"F8 scrolled by {key}")
    window.xdotool(env, "click", "4")  # the wheel, a notch away from the user
    wait_for_record(env, window_id, record_view(record, lowest - 24), "F8 scrolled by the wheel")
    window.xdotool(env, "key", "Escape")
    window.wait_for_picture(env, window_id, shown, "after F8 and Esc", timeout=5)
    if trace_snapshots(trace) != snapshots:
        raise Failure("F8's record went into the trace")
    print("ok: F8 shows the history tool's record at its end, scrolls it, and Esc takes it away")

    # Generation 1's parent, 3, framed in the record's second row.
    window.xdotool(env, "key", "F8")
    window.xdotool(env, "key", "Home")
    wait_for_record(env, window_id, record_view(record, 0), "F8 at its top")
    x = LABEL_WIDTH + 2 * COLUMN_PITCH + GAP + 40
    y = CAPTION_ROWS + RECORD_ROW_PITCH + 50
    click(env, window_id, x * window.SCALE_ACROSS, y * window.SCALE_DOWN)
    window.wait_for_picture(env, window_id, program_screen(twiglings, folder, FIRST_BROOD),
                            "after a click on generation 1's framed parent")
    if len(kept_sessions(folder)) != 2:
        raise Failure("going back from F8's record kept another session")
    print("ok: a click on a framed parent in F8's record goes back to its brood")


def main():
    twiglings = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return window.SKIPPED
    plain = window.without_display(os.environ)
    with window.display_and_folder(plain, "twiglings-album-") as (env, folder):
        env["XDG_DATA_HOME"] = os.path.join(folder, "data")
        os.makedirs(os.path.join(env["XDG_DATA_HOME"], "twiglings"))
        with open(os.path.join(env["XDG_DATA_HOME"], "twiglings", "album.genes"), "w",
                  encoding="utf-8") as album:
            album.writelines(f"# kept by the test\n{genes}\n" for genes in ALBUM)
        trace = os.path.join(folder, "window-trace")
        program, window_id = window.start_window(twiglings, env, folder, "--trace", trace)
        with window.ending_normally(program):
            session = check_album_starts_a_session(twiglings, env, folder, window_id, trace)
            check_history(twiglings, env, folder, window_id, session, trace)
            type_keys(env, window_id, THE_END)
    return 0


if __name__ == "__main__":
    window.run_test(main)
