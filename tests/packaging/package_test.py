#!/usr/bin/env python3
"""The Debian package: built by CPack from the build folder, unpacked with dpkg -x into a
temporary root, and checked there: every file a desktop program needs, a desktop entry and
AppStream metainfo that Debian's validators accept, dependencies that name SDL and that apt can
resolve, the documentation with its copyright file and changelog, no complaint at all from lintian
where it is installed, and a program that runs from the unpacked tree and finds its window's
module there. Exits 77 (skipped) when cpack, dpkg-deb, desktop-file-validate or appstreamcli are
missing.

Usage: package_test.py BUILD_FOLDER
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
APP_ID = "org.twiglings.Twiglings"
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
EXPECTED_FILES = [
    "usr/bin/twiglings",
    "usr/lib/twiglings/modules/twiglings-window.so",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    "usr/share/icons/hicolor/scalable/apps/twiglings.svg",
    "usr/share/man/man1/twiglings.1.gz",
    "usr/share/doc/twiglings/TWG.DOC",
    "usr/share/doc/twiglings/copyright",
    "usr/share/doc/twiglings/changelog.gz",
    "usr/share/doc/twiglings/README.md",
    "usr/share/doc/twiglings/examples/example-session.keys",
] + [f"usr/share/icons/hicolor/{size}x{size}/apps/twiglings.png" for size in ICON_SIZES]


class Failure(Exception):
    pass


def run(*command, env=None, expect=0):
    done = subprocess.run(command, capture_output=True, text=True, env=env, timeout=300,
                          stdin=subprocess.DEVNULL)
    if expect is not None and done.returncode != expect:
        raise Failure(f"{' '.join(command)} ended with {done.returncode}, not {expect}: "
                      f"{done.stdout}{done.stderr}")
    return done


def build_package(build, folder):
    run("cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", folder)
    packages = glob.glob(os.path.join(folder, "twiglings_*.deb"))
    if len(packages) != 1:
        raise Failure(f"cpack made {packages}, not one twiglings_*.deb")
    return packages[0]


def check_control(package):
    fields = dict(line.split(": ", 1) for line in
                  run("dpkg-deb", "-f", package).stdout.splitlines() if ": " in line)
    if fields.get("Package") != "twiglings" or "libsdl2" not in fields.get("Depends", ""):
        raise Failure(f"the package's control fields are {fields}")
    print(f"ok: package {fields['Package']} {fields['Version']}, depends on {fields['Depends']}")


def check_installable(package):
    """apt can resolve the package's dependencies from the machine's archive (simulated: nothing
    is installed)."""
    if shutil.which("apt-get") is None:
        print("skipped: no apt-get to resolve the dependencies with")
        return
    done = run("apt-get", "install", "--simulate", "--no-install-recommends", package)
    if "Inst twiglings" not in done.stdout:
        raise Failure(f"apt-get would not install the package: {done.stdout}{done.stderr}")
    print("ok: apt-get resolves the package's dependencies")


def check_lintian(package):
    """Every tag lintian knows down to the informational ones: errors, warnings, hardening, sections
    left in the binaries."""
    if shutil.which("lintian") is None:
        print("skipped: lintian is not installed")
        return
    done = run("lintian", "--display-info", "--no-tag-display-limit", package, expect=None)
    complaints = [line for line in done.stdout.splitlines() if line[:2] in ("E:", "W:", "I:")]
    if complaints or done.returncode != 0:
        raise Failure("lintian says:\n" + "\n".join(complaints or [done.stdout + done.stderr]))
    print("ok: lintian has nothing to say")


def check_files(root):
    missing = [path for path in EXPECTED_FILES if not os.path.isfile(os.path.join(root, path))]
    if missing:
        raise Failure(f"the package lacks {', '.join(missing)}")
    if not os.access(os.path.join(root, "usr/bin/twiglings"), os.X_OK):
        raise Failure("usr/bin/twiglings is not executable")
    run("desktop-file-validate", os.path.join(root, EXPECTED_FILES[2]))
    run("appstreamcli", "validate", "--no-net", os.path.join(root, EXPECTED_FILES[3]))
    print(f"ok: {len(EXPECTED_FILES)} files in place; the desktop entry and metainfo validate")


def check_program(root):
    program = os.path.join(root, "usr/bin/twiglings")
    version = run(program, "--version").stdout
    if not version.startswith("twiglings "):
        raise Failure(f"--version printed {version!r}")
    run(program, "--headless", "--keys", "n\n\n\n\n", expect=3)
    # With no display the message comes from the window's module, so the module was found beside
    # the unpacked program and loaded.
    plain = {name: value for name, value in os.environ.items()
             if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    failed = run(program, env=plain, expect=2).stderr
    if "no display to open the window on" not in failed:
        raise Failure(f"without a display the unpacked program said {failed!r}")
    print(f"ok: the unpacked program runs ({version.strip()}) and loads its window's module")


def main():
    build = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("cpack", "dpkg-deb", "desktop-file-validate", "appstreamcli")
               if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="twiglings-package-") as folder:
        package = build_package(build, os.path.join(folder, "out"))
        check_control(package)
        check_installable(package)
        check_lintian(package)
        root = os.path.join(folder, "root")
        run("dpkg-deb", "-x", package, root)
        check_files(root)
        check_program(root)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Failure, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
