#!/usr/bin/env python3
"""The program in a real window: started under Xvfb, typed at with xdotool, looked at with xwd.

At every stop of a short session the window must show, after scaling back, exactly the headless
program's screenshot of the same keys with the input cursor on top; clicks on the brood must type
what the headless keys type, and clicks elsewhere nothing; F12 must save that screenshot and
change nothing; at a text prompt the cursor must blink while the program sits idle, and at a
graphics prompt it must stay still; the empty
answer at the parent prompt must close the window with exit status 0, and SIGTERM must end a
session cleanly with status 143. The title must name the generation, and F12's saving for a while; F1 must list the window's keys
until a key or click, which does nothing else. Resized, the window must show the sharp 4 : 3
picture; full screen and back, it
must fill the display and come back where it was, and the next run must open where the last
one closed. Without a display the program must say so in
one line. Exits 77 (skipped) when Xvfb, xdotool or xwd are missing.

Usage: window_test.py TWIGLINGS [--no-resource-limits]
"""
import contextlib
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIPPED = 77
CLOCK = "12:00:00.00"
SCREEN_WIDTH, SCREEN_HEIGHT = 640, 200
SCALE_ACROSS, SCALE_DOWN = 2, 5  # the window's scale on a display with room for 1280 x 1000
XVFB_SCREEN = "1600x1200x24"
GRAPHICS_INK, TEXT_INK = 0xFF, 0xAA
IDLE_SECONDS = 5
IDLE_CPU_LIMIT_PERCENT = 1.0
RESIDENT_LIMIT_KB = 30 * 1024

# The session, in the key notation, stop by stop: after each, the window is checked. {Pick=N}
# clicks on individual N's grid place and must type N and RETURN; {Miss=N} clicks there and must
# type nothing, because the prompt does not ask for an individual or nothing is drawn there. At
# the question whether to see one alone, {Choose=N} clicks there and must type N, RETURN, N and
# RETURN, and {Alone=N} right-clicks there and must type Y, RETURN, N and RETURN.
SESSION = [
    ("the first question, after a bell and a Ctrl key that types nothing", "xy{Up}{Ctrl+U}n"),
    ("the brood, from the default genes", "\n\n\n\n"),
    ("the question which one, after a click on an empty place", "{Miss=12}y\n"),
    ("nothing, after a click on an empty place, and a click that only ends a pause",
     "{Miss=12}{Ctrl+NumLock}{Wake=3}"),
    ("individual 3, picked by a click, alone at magnification 1", "{Pick=3}1\n"),
    ("individual 4, right-clicked at the question, alone at magnification 1", "\n{Alone=4}1\n"),
    ("the next brood, from individual 2 clicked at the question", "\n{Choose=2}"),
]
IDLE_STOP = 0  # the first question, on the text screen
STEADY_STOP = 1  # the brood's prompt, on the graphics screen
KEYS_LIST_STOP = 2
SCREENSHOT_STOP = 4
# The title after each stop: the generation being bred, once breeding has begun, and where the
# window's keys are until F1 has listed them (after the check at KEYS_LIST_STOP).
TITLES = (["Twiglings \u2014 F1: keys"] + ["Twiglings \u2014 generation 1 \u2014 F1: keys"] * 2 +
          ["Twiglings \u2014 generation 1"] * 3 + ["Twiglings \u2014 generation 2"])
THE_END = "\n\n"
BLINK_SECONDS = 4
BLINK_PHASES = 5  # on and off twice over, and on again
CURSOR_PHASE_SECONDS = 0.27
WINDOW_SIZE = (SCREEN_WIDTH * SCALE_ACROSS, SCREEN_HEIGHT * SCALE_DOWN)
LAPTOP_SIZE, LAPTOP_PICTURE = (1366, 768), (171, 0, 1024, 768)
XVFB_SIZE = (1600, 1200)

XDOTOOL_KEYS = {"\n": "Return", "{Up}": "Up", "{Ctrl+U}": "ctrl+u", "{F12}": "F12",
                "{Ctrl+NumLock}": "Pause"}


class Failure(Exception):
    pass


def grid_place(individual):
    """A window point inside an individual's grid place, at the window's starting scale: right of
    its stem, over its right-hand branches, which a place that is not centred on the stem gives to
    the neighbour."""
    column, lower = (individual - 1) % 8, individual > 8
    x = min(column * 80 + 50 + 35, SCREEN_WIDTH - 1)
    return x * SCALE_ACROSS, (150 if lower else 50) * SCALE_DOWN


def xdotool_commands(keys, window_id):
    """The xdotool commands that press the keys and make the clicks of a key script."""
    commands = []
    for token in re.findall(r"\{[^}]*\}|\n|[^{\n]+", keys):
        click = re.fullmatch(r"\{(Pick|Miss|Wake|Choose|Alone)=(\d+)\}", token)
        if click:
            x, y = grid_place(int(click.group(2)))
            commands.append(["mousemove", "--sync", "--window", window_id, str(x), str(y)])
            commands.append(["click", "3" if click.group(1) == "Alone" else "1"])
            # Away from the brood, so that no number by the pointer shows on the next screens.
            commands.append(["mousemove", "--sync", "--window", window_id, "0", "0"])
        elif token in XDOTOOL_KEYS:
            commands.append(["key", "--delay", "20", XDOTOOL_KEYS[token]])
        else:
            commands.append(["type", "--delay", "20", "--", token])
    return commands


def typed_keys(keys):
    """The key script that types what the clicks of a session's keys must type: a click while
    paused ({Wake=N}) is a key that only ends the pause."""
    keys = re.sub(r"\{Pick=(\d+)\}", lambda pick: pick.group(1) + "\n", keys)
    keys = re.sub(r"\{Choose=(\d+)\}", lambda pick: "N\n" + pick.group(1) + "\n", keys)
    keys = re.sub(r"\{Alone=(\d+)\}", lambda pick: "Y\n" + pick.group(1) + "\n", keys)
    keys = re.sub(r"\{Wake=\d+\}", "{Esc}", keys)
    return re.sub(r"\{Miss=\d+\}", "", keys)


# --- images -------------------------------------------------------------------------------------

def read_png_grey(path):
    """(width, height, rows, chunks) of an 8-bit greyscale PNG without interlacing."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG file")
    chunks, at, idat = {}, 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        chunks[kind] = body
        idat += body if kind == b"IDAT" else b""
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if (depth, colour) != (8, 0):
        raise Failure(f"{path} is not 8-bit grey")
    raw, rows, previous = zlib.decompress(idat), [], bytearray(width)
    for y in range(height):
        line = raw[y * (width + 1):(y + 1) * (width + 1)]
        rows.append(bytes(unfilter(line[0], bytearray(line[1:]), previous)))
        previous = rows[-1]
    return width, height, rows, chunks


def unfilter(kind, line, previous):
    for x in range(len(line)):
        left = line[x - 1] if x else 0
        up = previous[x]
        upper_left = previous[x - 1] if x else 0
        if kind == 1:
            line[x] = (line[x] + left) & 0xFF
        elif kind == 2:
            line[x] = (line[x] + up) & 0xFF
        elif kind == 3:
            line[x] = (line[x] + (left + up) // 2) & 0xFF
        elif kind == 4:
            guess = left + up - upper_left
            near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                       (abs(guess - upper_left), 2, upper_left))
            line[x] = (line[x] + near[2]) & 0xFF
    return line


def write_png_grey(path, rows):
    def chunk(kind, body):
        check = struct.pack(">I", zlib.crc32(kind + body))
        return struct.pack(">I", len(body)) + kind + body + check
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 0, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) +
                   chunk(b"IEND", b""))


def read_xwd_channels(data):
    """(width, height, [rows of (red, green, blue) byte strings]) of a 32-bit TrueColor XWD dump."""
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    masks, colours = header[14:17], header[19]
    if bits_per_pixel != 32:
        raise Failure(f"the window dump has {bits_per_pixel} bits a pixel, not 32")
    pixels = data[header_size + 12 * colours:]
    # The byte of a 32-bit pixel that holds each colour channel.
    offsets = [(mask.bit_length() - 1) // 8 for mask in masks]
    if byte_order == 1:  # most significant byte first
        offsets = [3 - offset for offset in offsets]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * 4]
        rows.append(tuple(line[offset::4] for offset in offsets))
    return width, height, rows


def with_cursor(rows, mode, cursor_row, cursor_column):
    """The screenshot as the window shows it at a prompt: with the input cursor, overwrite mode."""
    shown = [bytearray(row) for row in rows]
    ink, cursor_rows = (GRAPHICS_INK, 8) if mode == "graphics" else (TEXT_INK, 2)
    left = (min(cursor_column, 80) - 1) * 8
    bottom = cursor_row * 8
    for y in range(bottom - cursor_rows, bottom):
        for x in range(left, left + 8):
            shown[y][x] = 0 if shown[y][x] else ink
    return [bytes(row) for row in shown]


def at_whole_scale(screen):
    """The window's picture of a screen at its starting scale, 2 x 5, which fills it exactly."""
    return [bytes(level for level in row for _ in range(SCALE_ACROSS))
            for row in screen for _ in range(SCALE_DOWN)]


def sharp_axis(source, target):
    """For each window pixel of an axis, the (screen pixel, share) pairs it covers: every screen
    pixel repeated the largest whole number of times that fits, then stretched by coverage."""
    repeat = max(1, target // source)
    widened = source * repeat
    axis = []
    for t in range(target):
        start, end = t * widened / target, (t + 1) * widened / target
        shares = {}
        for j in range(int(start), min(widened, int(end) + 1)):
            overlap = min(end, j + 1) - max(start, j)
            if overlap > 0:
                shares[j // repeat] = shares.get(j // repeat, 0) + overlap * target / widened
        axis.append(list(shares.items()))
    return axis


def sharply_scaled(screen, window_size, picture):
    """The window's picture of a screen scaled sharply into the picture's place, black around."""
    (width, height), (left, top, picture_width, picture_height) = window_size, picture
    across = sharp_axis(SCREEN_WIDTH, picture_width)
    rows = []
    for shares in sharp_axis(SCREEN_HEIGHT, picture_height):
        mixed = [sum(screen[y][x] * share for y, share in shares) for x in range(SCREEN_WIDTH)]
        line = bytes(round(sum(mixed[x] * share for x, share in pixel)) for pixel in across)
        rows.append(bytes(left) + line + bytes(width - left - picture_width))
    black = bytes(width)
    return [black] * top + rows + [black] * (height - top - picture_height)


def differences(window, expected, tolerance=0):
    """How many window pixels differ from the expected picture by more than the tolerance, and
    the first of them."""
    width, height, rows = window
    if (width, height) != (len(expected[0]), len(expected)):
        return width * height, f"the window is {width} x {height}"
    count, first = 0, None
    for y, channels in enumerate(rows):
        wanted = expected[y]
        for channel in channels:
            if channel != wanted:
                wrong = [x for x in range(width) if abs(channel[x] - wanted[x]) > tolerance]
                count += len(wrong)
                if wrong:
                    first = first or f"window pixel ({wrong[0]}, {y})"
    return count, first


# --- the programs -------------------------------------------------------------------------------

def headless_screen(twiglings, keys, folder):
    """The screenshot of the headless program waiting after the keys, and its mode and cursor."""
    trace = os.path.join(folder, "trace")
    shutil.rmtree(trace, ignore_errors=True)
    shot = os.path.join(folder, "expected.png")
    run = subprocess.run([twiglings, "--headless", "--clock", CLOCK, "--keys", keys,
                          "--screenshot", shot, "--display-pixels", "--trace", trace],
                         stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    if run.returncode != 3:
        raise Failure(f"the headless run of {keys!r} ended with {run.returncode}, not 3: "
                      f"{run.stderr.decode(errors='replace')}")
    last = sorted(name for name in os.listdir(trace) if name.endswith(".txt"))[-1]
    with open(os.path.join(trace, last), encoding="utf-8") as snapshot:
        mode = snapshot.readline().split()[1]
        cursor_row, cursor_column = map(int, snapshot.readline().split()[1:3])
    _, _, rows, _ = read_png_grey(shot)
    return rows, mode, cursor_row, cursor_column


def xdotool(env, *arguments, timeout=30):
    return subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True,
                          check=True, timeout=timeout).stdout


def capture(env, window_id):
    dump = subprocess.run(["xwd", "-silent", "-id", window_id], env=env, capture_output=True,
                          check=True, timeout=30).stdout
    return read_xwd_channels(dump)


def wait_for_picture(env, window_id, expected, what, timeout=30, tolerance=0):
    """Captures the window until it shows the expected picture; the program may still be drawing
    and the cursor blinking."""
    deadline = time.monotonic() + timeout
    while True:
        window = capture(env, window_id)
        count, first = differences(window, expected, tolerance)
        if count == 0:
            return
        if time.monotonic() > deadline:
            saved = f"window-{re.sub(r'[^a-z0-9]+', '-', what.lower())}.png"
            write_png_grey(saved, [channels[1] for channels in window[2]])
            raise Failure(f"{what}: {count} window pixels differ from the headless screen "
                          f"(first: {first}); the window is saved as {saved}")
        time.sleep(0.1)


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime, all threads


def status_field(pid, name):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    raise Failure(f"no {name} in /proc/{pid}/status")


def check_idle(pid, limits):
    time.sleep(0.5)
    before = cpu_ticks(pid)
    time.sleep(IDLE_SECONDS)
    used = (cpu_ticks(pid) - before) / os.sysconf("SC_CLK_TCK")
    percent = 100 * used / IDLE_SECONDS
    threads, resident = status_field(pid, "Threads"), status_field(pid, "VmRSS")
    print(f"idle at a prompt: {percent:.2f} % CPU over {IDLE_SECONDS} s, {threads} threads, "
          f"{resident / 1024:.1f} MB resident")
    if limits and percent > IDLE_CPU_LIMIT_PERCENT:
        raise Failure(f"idle CPU {percent:.2f} % is above {IDLE_CPU_LIMIT_PERCENT} %")
    if limits and resident > RESIDENT_LIMIT_KB:
        raise Failure(f"{resident} kB resident is above {RESIDENT_LIMIT_KB} kB")


def wait_for_file(folder, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        # A whole-file write's temporary (.twiglings-*) is there until it is renamed.
        names = [name for name in os.listdir(folder) if not name.startswith(".")]
        if names:
            try:
                return os.path.join(folder, names[0]), read_png_grey(os.path.join(folder, names[0]))
            except (Failure, struct.error, zlib.error, KeyError):
                pass  # still being written
        time.sleep(0.1)
    raise Failure("F12 saved no screenshot")


def window_title(env, window_id):
    return xdotool(env, "getwindowname", window_id).rstrip("\n")


def wait_for_title(env, window_id, wanted, what, timeout=5):
    deadline = time.monotonic() + timeout
    while window_title(env, window_id) != wanted:
        if time.monotonic() > deadline:
            raise Failure(f"{what}: the title is {window_title(env, window_id)!r}, not {wanted!r}")
        time.sleep(0.05)


def check_f12_screenshot(env, window_id, folder, expected_rows, shown, title):
    xdotool(env, "key", "F12")
    path, (width, height, rows, chunks) = wait_for_file(folder)
    name = os.path.basename(path)
    wait_for_title(env, window_id, f"{title} \u2014 saved {name}", "just after F12", timeout=1)
    wait_for_title(env, window_id, title, "two seconds after F12", timeout=3)
    if not re.fullmatch(r"twiglings-\d{8}-\d{6}\.png", name):
        raise Failure(f"the F12 screenshot is called {name}")
    # Square pixels, as most viewers ignore a recorded pixel shape: each screen pixel 2 x 5.
    square = [bytes(value for value in row for _ in range(2)) for row in expected_rows
              for _ in range(5)]
    if (width, height) != (2 * SCREEN_WIDTH, 5 * SCREEN_HEIGHT) or rows != square:
        raise Failure("the F12 screenshot is not the headless screenshot of the same keys, "
                      "in square pixels")
    if b"pHYs" in chunks:
        raise Failure("the F12 screenshot of square pixels records a pixel shape")
    wait_for_picture(env, window_id, shown, "the screen after F12", timeout=2)


def wake_ups(pid, seconds):
    """How often the program's main thread woke up in so many seconds."""
    before = status_field(pid, "voluntary_ctxt_switches")
    time.sleep(seconds)
    return status_field(pid, "voluntary_ctxt_switches") - before


def check_no_blinking_when_hidden(env, window_id, pid):
    """A hidden window is not blinked in: the waiting program then does not wake at all."""
    shown = wake_ups(pid, 2)
    xdotool(env, "windowunmap", "--sync", window_id)
    time.sleep(0.3)
    hidden = wake_ups(pid, 2)
    xdotool(env, "windowmap", "--sync", window_id)
    if shown < 5 or hidden > 1:
        raise Failure(f"in 2 s the program woke {shown} times shown and {hidden} times hidden")
    print(f"ok: in 2 s the program wakes {shown} times to blink, {hidden} times hidden")


def wait_for_change(env, window_id, shown, least, what, timeout=5):
    """Captures the window until at least `least` of its pixels differ from the screen shown; gives
    that picture as the screen's pictures are given."""
    deadline = time.monotonic() + timeout
    while True:
        window = capture(env, window_id)
        if differences(window, shown)[0] >= least:
            return [channels[1] for channels in window[2]]
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not show over the picture")
        time.sleep(0.05)


def check_drawn_over_the_picture(env, window_id, folder, rows, shown):
    """Over an individual that a click would pick the window writes its number by the pointer, and
    F5 shows every number and that individual's genes: both drawn over the picture only, so F12
    saves the program's screen without them, and the next key takes F5's away and types nothing.
    Gives the window as it stands with the number by the pointer."""
    xdotool(env, "mousemove", "--sync", "--window", window_id, *map(str, grid_place(3)))
    labelled = wait_for_change(env, window_id, shown, 20, "the number by the pointer")
    xdotool(env, "key", "F12")
    path, (width, height, saved, chunks) = wait_for_file(folder)
    os.remove(path)
    square = [bytes(value for value in row for _ in range(2)) for row in rows for _ in range(5)]
    if saved != square:
        raise Failure("the F12 screenshot holds what the window drew over the picture")
    xdotool(env, "key", "F5")
    wait_for_change(env, window_id, shown, 2000, "F5's numbers and genes")
    xdotool(env, "key", "x")
    xdotool(env, "mousemove", "--sync", "--window", window_id, "0", "0")
    wait_for_picture(env, window_id, shown, "after F5 and a key, the pointer away", timeout=5)
    xdotool(env, "mousemove", "--sync", "--window", window_id, *map(str, grid_place(3)))
    wait_for_change(env, window_id, shown, 20, "the number by the pointer again")
    return labelled


def check_keys_list(env, window_id, shown):
    """F1 lists the window's keys over the picture; a key, or a click on an individual, only
    closes the list: the picture is the program's screen again, with nothing typed or picked.
    Shift or Alt alone is no key and leaves the list standing."""
    for closer in (["key", "x"], ["click", "1"]):
        xdotool(env, "key", "F1")
        deadline = time.monotonic() + 5
        while differences(capture(env, window_id), shown)[0] < 10000:
            if time.monotonic() > deadline:
                raise Failure("F1 showed no list of the window's keys")
            time.sleep(0.05)
        xdotool(env, "key", "shift")
        xdotool(env, "key", "alt")
        time.sleep(0.3)
        if differences(capture(env, window_id), shown)[0] < 10000:
            raise Failure("Shift or Alt alone closed the list of the window's keys")
        xdotool(env, *closer)
        wait_for_picture(env, window_id, shown, f"after F1 and {' '.join(closer)}", timeout=5)


def check_blinking(env, window_id, screen, shown):
    """The cursor must blink, blink after blink: each capture of the window is exactly the screen
    with the cursor or without it, as a whole picture would show them, and the two take turns."""
    deadline, phases = time.monotonic() + BLINK_SECONDS, []
    while time.monotonic() < deadline and len(phases) < BLINK_PHASES:
        window = capture(env, window_id)
        phase = next((phase for phase, picture in (("on", shown), ("off", screen))
                      if differences(window, picture)[0] == 0), None)
        if phase is None:
            count, first = differences(window, shown)
            raise Failure(f"after {len(phases)} phases of the blink the window is neither the "
                          f"screen with its cursor nor without ({count} pixels off, first {first})")
        if not phases or phases[-1] != phase:
            phases.append(phase)
        time.sleep(0.05)
    if len(phases) < BLINK_PHASES:
        raise Failure(f"the cursor did not blink within {BLINK_SECONDS} s: seen only {phases}")


def check_steady(env, window_id, shown):
    """The graphics screen's cursor inverts its cell and stays: over two phases of the text
    screen's blink every capture is the screen with its cursor."""
    deadline = time.monotonic() + 4 * CURSOR_PHASE_SECONDS
    while time.monotonic() < deadline:
        count, first = differences(capture(env, window_id), shown)
        if count:
            raise Failure(f"the graphics cursor changed: {count} pixels off, first {first}")
        time.sleep(0.05)


def find_window(env, program, timeout=30):
    """The program's window once it is shown. By its class: xdotool cannot match a title beyond
    Latin-1, such as the first one's dash. A search fails outright, rather than waiting, when a
    window it walks past is destroyed meanwhile (the last session's, say), so it is tried again."""
    deadline = time.monotonic() + timeout
    while True:
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(program.pid), "--classname", "^twiglings$"], env=env,
                               capture_output=True, text=True, timeout=timeout).stdout.split()
        if found:
            return found[0]
        if program.poll() is not None:
            raise Failure(f"the program ended with {program.returncode} before its window "
                          f"showed: {program.stderr.read().decode(errors='replace')!r}")
        if time.monotonic() > deadline:
            raise Failure(f"no window of the program showed within {timeout} s")
        time.sleep(0.05)


def start_window(twiglings, env, folder, *arguments):
    program = subprocess.Popen([twiglings, "--clock", CLOCK, *arguments], env=env, cwd=folder,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    window_id = find_window(env, program)
    xdotool(env, "windowfocus", "--sync", window_id)
    return program, window_id


@contextlib.contextmanager
def ending_normally(program):
    """Runs the block that ends the program's session; the program is killed if the block fails,
    and must otherwise end with status 0 and nothing on stderr."""
    try:
        yield
        _, err = program.communicate(timeout=30)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    if program.returncode != 0 or err:
        raise Failure(f"the session ended with {program.returncode} and stderr {err!r}")


def run_session(twiglings, env, folder, limits):
    shots = os.path.join(folder, "shots")
    os.mkdir(shots)
    program, window_id = start_window(twiglings, env, folder, "--screenshot-dir", shots)
    with ending_normally(program):
        typed = ""
        for stop, (what, keys) in enumerate(SESSION):
            for command in xdotool_commands(keys, window_id):
                xdotool(env, *command)
            typed += typed_keys(keys)
            rows, mode, row, column = headless_screen(twiglings, typed, folder)
            shown = with_cursor(rows, mode, row, column)
            wait_for_picture(env, window_id, at_whole_scale(shown), what)
            wait_for_title(env, window_id, TITLES[stop], what)
            print(f"ok: {what}")
            if stop == IDLE_STOP:
                check_idle(program.pid, limits)
                check_blinking(env, window_id, at_whole_scale(rows), at_whole_scale(shown))
                print("ok: the cursor blinks")
                check_no_blinking_when_hidden(env, window_id, program.pid)
                xdotool(env, "windowfocus", "--sync", window_id)
            if stop == STEADY_STOP:
                check_steady(env, window_id, at_whole_scale(shown))
                print("ok: the graphics screen's cursor stays still")
            if stop == KEYS_LIST_STOP:
                labelled = check_drawn_over_the_picture(env, window_id, shots, rows,
                                                        at_whole_scale(shown))
                print("ok: the number by the pointer and F5's genes are drawn over the picture "
                      "only, and the next key takes F5's away")
                check_keys_list(env, window_id, labelled)
                print("ok: F1 lists the window's keys; a key or click only closes the list")
                xdotool(env, "mousemove", "--sync", "--window", window_id, "0", "0")
                wait_for_picture(env, window_id, at_whole_scale(shown), "the pointer away")
            if stop == SCREENSHOT_STOP:
                check_f12_screenshot(env, window_id, shots, rows, at_whole_scale(shown),
                                     TITLES[stop])
                print("ok: F12 saved the screen, said so in the title, and changed nothing")
        for command in xdotool_commands(THE_END, window_id):
            xdotool(env, *command)
    print("ok: the empty answer at the parent prompt closed the window, exit status 0")


def window_geometry(env, window_id):
    """(x, y, width, height) of the window on the screen."""
    found = dict(line.split("=") for line in
                 xdotool(env, "getwindowgeometry", "--shell", window_id).split())
    return tuple(int(found[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))


def wait_for_size(env, window_id, size, what, timeout=10):
    deadline = time.monotonic() + timeout
    while window_geometry(env, window_id)[2:] != size:
        if time.monotonic() > deadline:
            raise Failure(f"{what}: the window is {window_geometry(env, window_id)}, not {size}")
        time.sleep(0.1)


def run_resized_session(twiglings, env, folder):
    """The title screen in a laptop-sized window, then full screen and back, with no window
    manager to help."""
    program, window_id = start_window(twiglings, env, folder)
    try:
        rows, mode, row, column = headless_screen(twiglings, "", folder)
        shown = with_cursor(rows, mode, row, column)
        # With no manager to refuse it, a smaller size is taken and given back by the program.
        xdotool(env, "windowsize", window_id, "300", "200")
        wait_for_size(env, window_id, (640, 480), "made smaller than its minimum")
        print("ok: made smaller than 640 x 480 the window grows back to it")
        xdotool(env, "windowsize", "--sync", window_id, *map(str, LAPTOP_SIZE))
        wait_for_picture(env, window_id, sharply_scaled(shown, LAPTOP_SIZE, LAPTOP_PICTURE),
                         "the title at 1366 x 768", tolerance=1)
        print("ok: at 1366 x 768 the picture is 1024 x 768, sharply scaled")
        place = window_geometry(env, window_id)
        xdotool(env, "key", "F11")
        wait_for_size(env, window_id, XVFB_SIZE, "full screen")
        wait_for_picture(env, window_id, sharply_scaled(shown, XVFB_SIZE, (0, 0, *XVFB_SIZE)),
                         "the title full screen", tolerance=1)
        xdotool(env, "key", "alt+Return")
        wait_for_size(env, window_id, LAPTOP_SIZE, "back from full screen")
        if window_geometry(env, window_id) != place:
            raise Failure(f"back from full screen at {window_geometry(env, window_id)}, "
                          f"not {place}")
        wait_for_picture(env, window_id, sharply_scaled(shown, LAPTOP_SIZE, LAPTOP_PICTURE),
                         "the title back from full screen", tolerance=1)
        print("ok: full screen fills the display and comes back where it was")
    finally:
        terminate(program)
    return place


def terminate(program):
    """Ends a session as the desktop does, with SIGTERM; gives its stderr."""
    program.send_signal(signal.SIGTERM)
    try:
        return program.communicate(timeout=10)[1].decode(errors="replace")
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
        raise Failure("SIGTERM did not end the session within 10 s")


def check_remembered_geometry(twiglings, env, folder, place):
    """The next run opens where the last one closed; a settings file that cannot be used is
    reported in one line and the window opens as on a first run."""
    program, window_id = start_window(twiglings, env, folder)
    found = window_geometry(env, window_id)
    err = terminate(program)
    if found != place or err:
        raise Failure(f"the next run opened at {found}, not {place}, and said {err!r}")
    print(f"ok: the next run opens where the last one closed, {place}")
    settings_file = os.path.join(env["XDG_CONFIG_HOME"], "twiglings", "window")
    with open(settings_file, "w") as settings:
        settings.write("900 700 3000 2000 0\n")  # remembered on a larger screen
    program, window_id = start_window(twiglings, env, folder)
    x, y, width, height = window_geometry(env, window_id)
    terminate(program)
    if x < 0 or y < 0 or x + width > XVFB_SIZE[0] or y + height > XVFB_SIZE[1]:
        raise Failure(f"a window remembered larger than the screen opened at {(x, y, width, height)}")
    print(f"ok: a window remembered larger than the screen opens on it, {(x, y, width, height)}")
    with open(settings_file, "w") as settings:
        settings.write("the window was here\n")
    program, window_id = start_window(twiglings, env, folder)
    found = window_geometry(env, window_id)[2:]
    lines = terminate(program).splitlines()
    if found != WINDOW_SIZE or len(lines) != 1 or "ignoring" not in lines[0]:
        raise Failure(f"with unusable settings the window is {found} and stderr {lines}")
    print(f"ok: unusable settings: {lines[0]}")


def run_terminated_session(twiglings, env, folder):
    """SIGTERM ends a session by that signal whenever it comes: while the window opens (its
    library would take the signal for the close button, and end with 0) and once it shows."""
    for delay in [step * 0.01 for step in range(20)] + [None]:
        if delay is None:
            program, _ = start_window(twiglings, env, folder)
        else:
            program = subprocess.Popen([twiglings, "--clock", CLOCK], env=env, cwd=folder,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE)
            time.sleep(delay)
        program.send_signal(signal.SIGTERM)
        try:
            _, err = program.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
            raise Failure(f"SIGTERM did not end the session within 10 s (sent after {delay} s)")
        # Before any handler is in, the signal ends the program as it always does.
        ended_by_it = program.returncode in (128 + signal.SIGTERM, -signal.SIGTERM)
        if not ended_by_it or err:
            when = "once the window showed" if delay is None else f"{delay:.2f} s after start"
            raise Failure(f"after SIGTERM {when}: exit status {program.returncode}, "
                          f"stderr {err!r}")
    print("ok: SIGTERM ended the session by that signal while its window opened and after, "
          "exit status 143")


def check_no_display(twiglings, env, case, names="--headless"):
    run = subprocess.run([twiglings], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                         text=True, timeout=30)
    lines = run.stderr.splitlines()
    if (run.returncode != 2 or len(lines) != 1 or "--headless" not in lines[0] or
            names not in lines[0]):
        raise Failure(f"{case}: exit status {run.returncode}, stderr {run.stderr!r}")
    print(f"ok: {case}: {lines[0]}")


def check_headless_loads_no_window(twiglings, env):
    """A headless run waiting at its first prompt must not have loaded SDL or the window."""
    program = subprocess.Popen([twiglings, "--headless"], env=env, stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(0.5)
        with open(f"/proc/{program.pid}/maps") as maps:
            loaded = {line.split()[-1] for line in maps if "/" in line}
        resident = status_field(program.pid, "VmRSS")
    finally:
        program.kill()
        program.wait()
    window = sorted(path for path in loaded if "SDL" in path or "twiglings-window" in path)
    if window:
        raise Failure(f"a headless run loaded {', '.join(window)}")
    print(f"ok: a headless run loads no window ({resident / 1024:.1f} MB resident)")


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", XVFB_SCREEN,
                               "-nolisten", "tcp"], pass_fds=[write_end],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        server.kill()
        raise Failure("Xvfb did not start")
    return server, ":" + number


def without_display(environ):
    """The environment with no display in it, as a run without any display sees it."""
    return {name: value for name, value in environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


@contextlib.contextmanager
def display_and_folder(plain, prefix):
    """An Xvfb display and a fresh folder, given as the environment that opens windows on that
    display and keeps their settings and sessions in the folder, and the folder."""
    server, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix=prefix) as folder:
            yield {**plain, "DISPLAY": display,
                   "XDG_CONFIG_HOME": os.path.join(folder, "config"),
                   "XDG_STATE_HOME": os.path.join(folder, "state")}, folder
    finally:
        server.terminate()
        server.wait()


def run_test(main):
    """Exits with main's status, or with 1 and one line on stderr when a check failed."""
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)


def main():
    twiglings = os.path.abspath(sys.argv[1])
    limits = "--no-resource-limits" not in sys.argv[2:]
    plain = without_display(os.environ)
    check_headless_loads_no_window(twiglings, plain)
    check_no_display(twiglings, plain, "no display")
    check_no_display(twiglings, {**plain, "SDL_VIDEODRIVER": "dummy"}, "only SDL's dummy driver")
    check_no_display(twiglings, {**plain, "DISPLAY": ":99"}, "a display that is not there",
                     names="DISPLAY=:99")

    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return SKIPPED
    with display_and_folder(plain, "twiglings-window-") as (env, folder):
        run_session(twiglings, env, folder, limits)
        place = run_resized_session(twiglings, env, folder)
        check_remembered_geometry(twiglings, env, folder, place)
        run_terminated_session(twiglings, env, folder)
    return 0


if __name__ == "__main__":
    run_test(main)
