#!/usr/bin/env python3
"""The program in a real window under a window manager (openbox on Xvfb).

Full screen by F11 must be the manager's full screen state, fill the display and show the whole
picture; Alt+Enter must bring the window back where it was, with the picture centred and whole,
and a window that was maximised must be maximised again, the picture fitted to it.
Over an individual's place the pointer must be a hand while the program asks for an individual,
and the arrow elsewhere and at other prompts. Minimised, the waiting program must not wake at
all (its idle CPU is printed); restored, it must show its screen again. Exits 77
(skipped) when Xvfb, xdotool, xwd, xprop, openbox or the X libraries are missing.

Usage: window_manager_test.py TWIGLINGS [--no-resource-limits]
"""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import time

import window_test as window
from window_test import Failure

# Up to "Which one do you want": the brood from the default genes, then the answer that asks.
WHICH_ONE_KEYS = "n\n\n\n\ny\n"
MINIMISED_SECONDS = 5
# Super+M maximises and restores, as a double click on the title bar does on most desktops.
OPENBOX_SETTINGS = """<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><animateIconify>no</animateIconify></theme>
  <keyboard><keybind key="W-m"><action name="ToggleMaximize"/></keybind></keyboard>
</openbox_config>
"""


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong))]


class PointerShapes:
    """Reads the pointer's image as the X server shows it, through the XFIXES extension."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.xfixes.XFixesQueryVersion.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                   ctypes.POINTER(ctypes.c_int)]
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        major, minor = ctypes.c_int(6), ctypes.c_int(0)
        if not self.display or not self.xfixes.XFixesQueryVersion(
                self.display, ctypes.byref(major), ctypes.byref(minor)):
            raise Failure(f"cannot read the pointer's image on {display}")

    def current(self):
        """The pointer's hot spot and pixels, which tell one shape from another."""
        found = self.xfixes.XFixesGetCursorImage(self.display)
        if not found:
            raise Failure("the X server gave no pointer image")
        image = found.contents
        shape = (image.width, image.height, image.xhot, image.yhot,
                 tuple(image.pixels[:image.width * image.height]))
        self.x11.XFree(found)
        return shape

    def close(self):
        self.x11.XCloseDisplay(self.display)


def missing_tools():
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd", "xprop", "openbox")
               if shutil.which(tool) is None]
    return missing + [f"lib{name}" for name in ("X11", "Xfixes")
                      if ctypes.util.find_library(name) is None]


def xprop(env, window_id, name):
    return subprocess.run(["xprop", "-id", window_id, name], env=env, capture_output=True,
                          text=True, check=True, timeout=30).stdout


def root_property(env, name):
    return subprocess.run(["xprop", "-root", name], env=env, capture_output=True, text=True,
                          timeout=30).stdout


def capturable(env, window_id):
    """Whether the window is whole on the screen, so that its picture can be read."""
    return subprocess.run(["xwd", "-silent", "-id", window_id, "-out", os.devnull], env=env,
                          capture_output=True, timeout=30).returncode == 0


def start_window_manager(env, folder):
    """Openbox, once it has announced itself on the root window. Its animation of minimising
    would move the window part off the screen for a while, where it cannot be read."""
    settings = os.path.join(folder, "openbox.xml")
    with open(settings, "w", encoding="utf-8") as file:
        file.write(OPENBOX_SETTINGS)
    manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", settings], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 60
    while "window id #" not in root_property(env, "_NET_SUPPORTING_WM_CHECK"):
        if manager.poll() is not None or time.monotonic() > deadline:
            manager.kill()
            raise Failure("openbox did not start")
        time.sleep(0.2)
    return manager


def wait_until(condition, what, timeout=15):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(what)
        time.sleep(0.1)


def wait_for_place(env, window_id, place, what):
    wait_until(lambda: window.window_geometry(env, window_id) == place,
               f"{what}: the window is {window.window_geometry(env, window_id)}, not {place}")


def full_screen_state(env, window_id):
    return "_NET_WM_STATE_FULLSCREEN" in xprop(env, window_id, "_NET_WM_STATE")


def laptop_point(screen_x, screen_y):
    """The window point that shows a screen pixel in the laptop-sized window."""
    left, top, width, height = window.LAPTOP_PICTURE
    return (left + (2 * screen_x + 1) * width // (2 * window.SCREEN_WIDTH),
            top + (2 * screen_y + 1) * height // (2 * window.SCREEN_HEIGHT))


def check_full_screen(env, window_id, shown):
    """F11 asks the manager for full screen; Alt+Enter comes back to the same place, whole."""
    xdotool = window.xdotool
    xdotool(env, "windowsize", "--sync", window_id, *map(str, window.LAPTOP_SIZE))
    laptop = window.sharply_scaled(shown, window.LAPTOP_SIZE, window.LAPTOP_PICTURE)
    window.wait_for_picture(env, window_id, laptop, "the title at 1366 x 768", tolerance=1)
    place = window.window_geometry(env, window_id)
    xdotool(env, "key", "F11")
    wait_for_place(env, window_id, (0, 0, *window.XVFB_SIZE), "full screen")
    wait_until(lambda: full_screen_state(env, window_id),
               "full screen is not the window manager's full screen state")
    whole = window.sharply_scaled(shown, window.XVFB_SIZE, (0, 0, *window.XVFB_SIZE))
    window.wait_for_picture(env, window_id, whole, "the title full screen", tolerance=1)
    print("ok: F11 is the manager's full screen, filled by the whole picture")
    xdotool(env, "key", "alt+Return")
    wait_for_place(env, window_id, place, "back from full screen")
    wait_until(lambda: not full_screen_state(env, window_id),
               "back from full screen, the manager still holds the window full screen")
    window.wait_for_picture(env, window_id, laptop, "the title back from full screen",
                            tolerance=1)
    print(f"ok: Alt+Enter comes back to {place}, the picture centred and whole")


def maximised_state(env, window_id):
    return "_NET_WM_STATE_MAXIMIZED_VERT" in xprop(env, window_id, "_NET_WM_STATE")


def four_by_three(size):
    """The picture's place in a window of this size where no whole-number scale stands in for
    it: the largest 4 : 3 rectangle, centred."""
    width, height = size
    picture_width = max(window.SCREEN_WIDTH, min(width, height * 4 // 3))
    picture_height = picture_width * 3 // 4
    return ((width - picture_width) // 2, (height - picture_height) // 2, picture_width,
            picture_height)


def check_full_screen_from_maximised(env, window_id, shown):
    """Out of full screen, a maximised window is maximised again, the picture fitted to it."""
    xdotool = window.xdotool
    place = window.window_geometry(env, window_id)
    xdotool(env, "key", "super+m")
    wait_until(lambda: maximised_state(env, window_id), "the window manager did not maximise")
    wait_until(lambda: window.window_geometry(env, window_id) != place,
               "maximised, the window kept its size")
    maximised = window.window_geometry(env, window_id)
    size = maximised[2:]
    fitted = window.sharply_scaled(shown, size, four_by_three(size))
    window.wait_for_picture(env, window_id, fitted, "the title maximised", tolerance=1)
    xdotool(env, "key", "alt+Return")
    wait_until(lambda: full_screen_state(env, window_id), "maximised, Alt+Enter is not full screen")
    xdotool(env, "key", "alt+Return")
    wait_for_place(env, window_id, maximised, "back from full screen into the maximised window")
    wait_until(lambda: maximised_state(env, window_id),
               "back from full screen, the window is no longer maximised")
    window.wait_for_picture(env, window_id, fitted, "the title back in the maximised window",
                            tolerance=1)
    xdotool(env, "key", "super+m")
    wait_for_place(env, window_id, place, "restored from maximised")
    print(f"ok: from full screen back into the maximised window at {maximised}, the picture "
          "fitted to it")


def check_pointer(env, window_id, pointer, where, wanted, what):
    window.xdotool(env, "mousemove", "--sync", "--window", window_id, *map(str, where))
    wait_until(lambda: pointer.current() == wanted, f"the pointer is wrong {what}")


def check_hand_pointer(twiglings, env, folder, window_id, pointer):
    """The hand shows over an individual's place only while a click there would pick it."""
    individual_3, border = laptop_point(200, 50), (20, 300)
    window.xdotool(env, "mousemove", "--sync", "--window", window_id, *map(str, border))
    time.sleep(0.5)
    arrow = pointer.current()
    check_pointer(env, window_id, pointer, individual_3, arrow, "at the title's prompt")
    # Beside the picture, so that no number by the pointer shows over it.
    window.xdotool(env, "mousemove", "--sync", "--window", window_id, *map(str, border))
    for command in window.xdotool_commands(WHICH_ONE_KEYS, window_id):
        window.xdotool(env, *command)
    rows, mode, row, column = window.headless_screen(twiglings, WHICH_ONE_KEYS, folder)
    shown = window.with_cursor(rows, mode, row, column)
    laptop = window.sharply_scaled(shown, window.LAPTOP_SIZE, window.LAPTOP_PICTURE)
    window.wait_for_picture(env, window_id, laptop, "the question which one", tolerance=1)
    window.xdotool(env, "mousemove", "--sync", "--window", window_id, *map(str, individual_3))
    wait_until(lambda: pointer.current() != arrow,
               "over individual 3 at the question which one the pointer is still the arrow")
    check_pointer(env, window_id, pointer, border, arrow, "beside the picture")
    print("ok: the pointer is a hand over an individual only while one is asked for")
    return laptop


def check_minimised(env, window_id, pid, laptop, limits):
    """Minimised, the waiting program sleeps; restored, it shows its screen again."""
    window.xdotool(env, "windowminimize", "--sync", window_id)
    wait_until(lambda: "Iconic" in xprop(env, window_id, "WM_STATE"),
               "the window manager did not minimise the window")
    time.sleep(0.5)
    before_ticks = window.cpu_ticks(pid)
    woke = window.wake_ups(pid, MINIMISED_SECONDS)
    used = (window.cpu_ticks(pid) - before_ticks) / os.sysconf("SC_CLK_TCK")
    percent = 100 * used / MINIMISED_SECONDS
    print(f"minimised at a prompt: {percent:.2f} % CPU and {woke} wake-ups over "
          f"{MINIMISED_SECONDS} s")
    if woke > 1:
        raise Failure(f"minimised, the program woke {woke} times in {MINIMISED_SECONDS} s")
    if limits and percent > window.IDLE_CPU_LIMIT_PERCENT:
        raise Failure(f"minimised, the program used {percent:.2f} % CPU")
    window.xdotool(env, "windowactivate", "--sync", window_id)
    wait_until(lambda: capturable(env, window_id), "the window manager did not restore the window")
    window.wait_for_picture(env, window_id, laptop, "the question which one, restored",
                            tolerance=1)
    print("ok: minimised the program does not wake; restored it shows its screen")


def check_grouped_with_launcher(env, window_id):
    """A taskbar groups a window with the launcher whose StartupWMClass names the window's class."""
    entry = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                         "org.twiglings.Twiglings.desktop")
    with open(entry, encoding="utf-8") as lines:
        wanted = [line.split("=", 1)[1].strip() for line in lines
                  if line.startswith("StartupWMClass=")]
    classes = xprop(env, window_id, "WM_CLASS")
    if len(wanted) != 1 or f'"{wanted[0]}"' not in classes:
        raise Failure(f"the desktop entry's StartupWMClass {wanted} is not the window's {classes}")


def check_remembered_under_manager(twiglings, env, folder):
    """Under a manager the next run's frame stands where the last one's did, run after run, and a
    remembered full screen is the manager's full screen."""
    places = []
    for _ in range(3):
        program, window_id = window.start_window(twiglings, env, folder)
        time.sleep(0.5)  # the manager's frame settles
        places.append(window.window_geometry(env, window_id))
        window.terminate(program)
    if len(set(places)) != 1:
        raise Failure(f"three runs in a row opened at {places}")
    settings_file = os.path.join(env["XDG_CONFIG_HOME"], "twiglings", "window")
    with open(settings_file, "w") as settings:
        settings.write("100 100 800 600 1\n")
    program, window_id = window.start_window(twiglings, env, folder)
    try:
        wait_until(lambda: full_screen_state(env, window_id),
                   "a remembered full screen as the manager's")
    finally:
        window.terminate(program)
    os.remove(settings_file)
    print(f"ok: runs in a row open at {places[0]}; a remembered full screen is the manager's")


def run_managed_session(twiglings, env, folder, limits):
    pointer = PointerShapes(env["DISPLAY"])
    program, window_id = window.start_window(twiglings, env, folder)
    try:
        check_grouped_with_launcher(env, window_id)
        rows, mode, row, column = window.headless_screen(twiglings, "", folder)
        shown = window.with_cursor(rows, mode, row, column)
        check_full_screen(env, window_id, shown)
        check_full_screen_from_maximised(env, window_id, shown)
        laptop = check_hand_pointer(twiglings, env, folder, window_id, pointer)
        check_minimised(env, window_id, program.pid, laptop, limits)
        err = window.terminate(program)
    finally:
        pointer.close()
        if program.poll() is None:
            program.kill()
            program.wait()
    if program.returncode != 143 or err:
        raise Failure(f"after SIGTERM: exit status {program.returncode}, stderr {err!r}")


def main():
    twiglings = os.path.abspath(sys.argv[1])
    limits = "--no-resource-limits" not in sys.argv[2:]
    missing = missing_tools()
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return window.SKIPPED
    with window.display_and_folder(window.without_display(os.environ),
                                   "twiglings-managed-") as (env, folder):
        manager = start_window_manager(env, folder)
        try:
            run_managed_session(twiglings, env, folder, limits)
            check_remembered_under_manager(twiglings, env, folder)
        finally:
            manager.terminate()
            manager.wait()
    return 0


if __name__ == "__main__":
    window.run_test(main)
