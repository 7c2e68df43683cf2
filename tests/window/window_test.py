#!/usr/bin/env python3
"""The program in a real window: started under Xvfb, typed at with xdotool, looked at with xwd.

At every stop of a short session the window must show, after scaling back, exactly the headless
program's screenshot of the same keys with the input cursor on top; F12 must save that screenshot
and change nothing; at one prompt the program must sit idle; the empty answer at the parent
prompt must close the window with exit status 0, and SIGTERM must end a session cleanly with
status 143. Without
a display the program must say so in one line. Exits 77 (skipped) when Xvfb, xdotool or xwd are
missing.

Usage: window_test.py TWIGLINGS [--no-resource-limits]
"""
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

# The session, in the key notation, stop by stop: after each, the window is checked.
SESSION = [
    ("the first question, after a bell and a Ctrl key that types nothing", "xy{Up}{Ctrl+U}n"),
    ("the brood, from the default genes", "\n\n\n\n"),
    ("individual 1 alone at magnification 1", "y\n1\n1\n"),
    ("the parent prompt", "\nn\n"),
]
IDLE_STOP = 1  # the brood's prompt
SCREENSHOT_STOP = 2
THE_END = "\n"

XDOTOOL_KEYS = {"\n": "Return", "{Up}": "Up", "{Ctrl+U}": "ctrl+u", "{F12}": "F12"}


class Failure(Exception):
    pass


def xdotool_commands(keys):
    """The xdotool commands that press the keys of a key script."""
    commands = []
    for token in re.findall(r"\{[^}]*\}|\n|[^{\n]+", keys):
        if token in XDOTOOL_KEYS:
            commands.append(["key", "--delay", "20", XDOTOOL_KEYS[token]])
        else:
            commands.append(["type", "--delay", "20", "--", token])
    return commands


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


def differences(window, expected):
    """How many window pixels differ from the expected screen at the fixed scale, and the first."""
    width, height, rows = window
    if (width, height) != (SCREEN_WIDTH * SCALE_ACROSS, SCREEN_HEIGHT * SCALE_DOWN):
        return width * height, f"the window is {width} x {height}"
    widened = [bytes(level for level in row for _ in range(SCALE_ACROSS)) for row in expected]
    count, first = 0, None
    for y, channels in enumerate(rows):
        wanted = widened[y // SCALE_DOWN]
        for channel in channels:
            if channel != wanted:
                wrong = [x for x in range(width) if channel[x] != wanted[x]]
                count += len(wrong)
                first = first or f"window pixel ({wrong[0]}, {y})"
    return count, first


# --- the programs -------------------------------------------------------------------------------

def headless_screen(twiglings, keys, folder):
    """The screenshot of the headless program waiting after the keys, and its mode and cursor."""
    trace = os.path.join(folder, "trace")
    shutil.rmtree(trace, ignore_errors=True)
    shot = os.path.join(folder, "expected.png")
    run = subprocess.run([twiglings, "--headless", "--clock", CLOCK, "--keys", keys,
                          "--screenshot", shot, "--trace", trace],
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


def wait_for_picture(env, window_id, expected, what, timeout=30):
    """Captures the window until it shows the expected screen; the program may still be drawing."""
    deadline = time.monotonic() + timeout
    while True:
        window = capture(env, window_id)
        count, first = differences(window, expected)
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
        names = os.listdir(folder)
        if names:
            try:
                return os.path.join(folder, names[0]), read_png_grey(os.path.join(folder, names[0]))
            except (Failure, struct.error, zlib.error, KeyError):
                pass  # still being written
        time.sleep(0.1)
    raise Failure("F12 saved no screenshot")


def check_f12_screenshot(env, window_id, folder, expected_rows, shown):
    xdotool(env, "key", "F12")
    path, (width, height, rows, chunks) = wait_for_file(folder)
    name = os.path.basename(path)
    if not re.fullmatch(r"twiglings-\d{8}-\d{6}\.png", name):
        raise Failure(f"the F12 screenshot is called {name}")
    if (width, height) != (SCREEN_WIDTH, SCREEN_HEIGHT) or rows != expected_rows:
        raise Failure("the F12 screenshot is not the headless screenshot of the same keys")
    x, y, unit = struct.unpack(">IIB", chunks.get(b"pHYs", b"\0" * 9))
    if x * 5 != y * 12:
        raise Failure(f"the F12 screenshot's pixel shape is {x}:{y}, not 12:5")
    wait_for_picture(env, window_id, shown, "the screen after F12", timeout=0)


def start_window(twiglings, env, folder, *arguments):
    program = subprocess.Popen([twiglings, "--clock", CLOCK, *arguments], env=env, cwd=folder,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    found = xdotool(env, "search", "--sync", "--all", "--onlyvisible",
                    "--pid", str(program.pid), "--name", "^twiglings$")
    window_id = found.split()[0]
    xdotool(env, "windowfocus", "--sync", window_id)
    return program, window_id


def run_session(twiglings, env, folder, limits):
    shots = os.path.join(folder, "shots")
    os.mkdir(shots)
    program, window_id = start_window(twiglings, env, folder, "--screenshot-dir", shots)
    try:
        typed = ""
        for stop, (what, keys) in enumerate(SESSION):
            for command in xdotool_commands(keys):
                xdotool(env, *command)
            typed += keys
            rows, mode, row, column = headless_screen(twiglings, typed, folder)
            shown = with_cursor(rows, mode, row, column)
            wait_for_picture(env, window_id, shown, what)
            print(f"ok: {what}")
            if stop == IDLE_STOP:
                check_idle(program.pid, limits)
            if stop == SCREENSHOT_STOP:
                check_f12_screenshot(env, window_id, shots, rows, shown)
                print("ok: F12 saved the screen and changed nothing")
        for command in xdotool_commands(THE_END):
            xdotool(env, *command)
        out, err = program.communicate(timeout=30)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    if program.returncode != 0 or err:
        raise Failure(f"the session ended with {program.returncode} and stderr {err!r}")
    print("ok: the empty answer at the parent prompt closed the window, exit status 0")


def run_terminated_session(twiglings, env, folder):
    program, _ = start_window(twiglings, env, folder)
    program.send_signal(signal.SIGTERM)
    try:
        _, err = program.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
        raise Failure("SIGTERM did not end the session within 10 s")
    if program.returncode != 128 + signal.SIGTERM or err:
        raise Failure(f"after SIGTERM: exit status {program.returncode}, stderr {err!r}")
    print("ok: SIGTERM ended the session cleanly, exit status 143")


def check_no_display(twiglings, env, case):
    run = subprocess.run([twiglings], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                         text=True, timeout=30)
    lines = run.stderr.splitlines()
    if run.returncode != 2 or len(lines) != 1 or "--headless" not in lines[0]:
        raise Failure(f"{case}: exit status {run.returncode}, stderr {run.stderr!r}")
    print(f"ok: {case}: {lines[0]}")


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


def main():
    twiglings = os.path.abspath(sys.argv[1])
    limits = "--no-resource-limits" not in sys.argv[2:]
    plain = {name: value for name, value in os.environ.items()
             if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    check_no_display(twiglings, plain, "no display")
    check_no_display(twiglings, {**plain, "SDL_VIDEODRIVER": "dummy"}, "only SDL's dummy driver")

    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return SKIPPED
    server, display = start_xvfb()
    try:
        env = {**plain, "DISPLAY": display}
        with tempfile.TemporaryDirectory(prefix="twiglings-window-") as folder:
            run_session(twiglings, env, folder, limits)
            run_terminated_session(twiglings, env, folder)
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
