"""The program on a real desktop, as a user meets it.

Runs inside tests/desktop/session.sh, which provides the X display, the window
manager and the D-Bus and accessibility buses. Here: the installed program
started as a user starts it, real key and mouse events through the X server
(xdotool), the X clipboard (xclip), window geometry as the X server has it
(xwininfo, xprop) and an AT-SPI client (pyatspi), the interface that screen
readers and automation tools use.

Nothing waits a fixed time: every wait polls for its condition until TIMEOUT.
"""

import math
import os
import re
import shutil
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10.0
TITLE = "遠心力と重力の比"
PLACED = (300, 150, 1000, 840)  # left, top, width, height of the frame after start-up


class Failure(AssertionError):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        pump_events()
        time.sleep(0.02)


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def run(*command, stdin=None):
    return subprocess.run(command, input=stdin, check=True, capture_output=True,
                          text=True).stdout


# ---- the program -------------------------------------------------------------

def end(process):
    """Ends a child process: asked to first, killed if it does not."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Program:
    """earthspin from the installed layout, with a user's environment: its own
    home, the desktop's display and session bus, and the given language."""

    def __init__(self, prefix, lang="ja_JP.UTF-8", arguments=(), environment=None, files=None):
        """environment: settings of the user's desktop (a theme, a scale
        factor), with "{home}" for the program's home; files: the user's files
        under that home, by path."""
        self.home = tempfile.mkdtemp(prefix="earthspin-home-")
        for path, content in (files or {}).items():
            os.makedirs(os.path.dirname(os.path.join(self.home, path)), exist_ok=True)
            with open(os.path.join(self.home, path), "w", encoding="utf-8") as f:
                f.write(content)
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        env = {
            "PATH": f"{prefix}/bin:/usr/bin:/bin",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "DISPLAY": os.environ["DISPLAY"],
            "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
            "LANG": lang,
            # The desktop's windowing system, whatever the test runner set.
            "QT_QPA_PLATFORM": "xcb",
            # No screen reader runs to switch Qt's AT-SPI bridge on.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        }
        env.update({k: v.format(home=self.home) for k, v in (environment or {}).items()})
        self.env = env
        self.process = subprocess.Popen(["earthspin", *arguments], env=env,
                                        stdin=subprocess.DEVNULL)
        self._app = None
        self._window = None
        self._settled = False
        self._index = {}

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    def stop(self):
        end(self.process)

    def wait_exit(self):
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not exit")

    def window(self, title=TITLE):
        """The X id of the program's top-level window, once it is mapped."""
        if title != TITLE:
            return wait_for(f"the window {title!r}", lambda: self.find_window(title))
        if self._window is None:
            self._window = wait_for("the window", lambda: self.find_window(title))
            self._settle()
        return self._window

    def find_window(self, title):
        """The X id of the program's mapped window of this title, or None."""
        check(self.process.poll() is None, "the program ended")
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
            capture_output=True, text=True).stdout.split()
        # xdotool's own match by name reads the names byte by byte.
        for window in found:
            name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                                  text=True).stdout.rstrip("\n")
            if name == title:
                return window
        return None

    def app(self):
        """The program's application object on the accessibility bus."""
        if self._app is None:
            def lookup():
                check(self.process.poll() is None, "the program ended")
                for app in pyatspi.Registry.getDesktop(0):
                    if app is not None and app.get_process_id() == self.process.pid \
                            and app.childCount > 0:
                        return app
                return None
            self._app = wait_for("the program on the accessibility bus", lookup)
            self._settle()
        return self._app

    def _settle(self):
        """Waits, under a window manager, for the window to be where start-up
        puts it, as a user waits for a window to stop jumping before clicking
        into it: a click aimed while the frame is still being applied lands
        where the control was."""
        if self._settled:
            return
        self._settled = True  # once, at the first look at the window
        if self.env["QT_QPA_PLATFORM"] != "xcb" or self.env["DISPLAY"] != os.environ["DISPLAY"]:
            return
        if "window id" not in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"):
            return
        width, height = screen_size()
        if PLACED[0] + PLACED[2] > width or PLACED[1] + PLACED[3] > height:
            return
        window = self.window()
        wait_for(f"the frame at {PLACED}", lambda: frame_extents(window) != (0, 0, 0, 0)
                 and frame_geometry(window) == PLACED)

    def find(self, name, role, result=False):
        """The window's object with this name and role (see find()). The
        window's controls stay, so one walk over them serves many look-ups."""
        def lookup():
            for node in self._index.get((name, role), []):
                if not result or "Text" in pyatspi.listInterfaces(node):
                    return node
            self._index = {}
            for node in descendants(self.app()):
                self._index.setdefault((node.name, node.getRole()), []).append(node)
            return None
        return wait_for(f"{role} {name!r}", lookup)


# ---- weston -------------------------------------------------------------------

class Weston:
    """The weston compositor as a window of the desktop's X server (its x11
    backend), so that keys and clicks reach its Wayland clients as a user's
    do; with xwayland=True it also serves X programs through XWayland."""

    def __init__(self, width, height, xwayland=False):
        self.runtime = tempfile.mkdtemp(prefix="earthspin-weston-")
        os.chmod(self.runtime, 0o700)
        self.socket = os.path.join(self.runtime, "wayland-0")
        self.log = os.path.join(self.runtime, "weston.log")
        command = ["weston", "--backend=x11-backend.so", f"--width={width}",
                   f"--height={height}", "--socket=wayland-0", "--idle-time=0",
                   f"--log={self.log}"] + (["--xwayland"] if xwayland else [])
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        env.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("weston's socket", lambda: os.path.exists(self.socket))
            self.display = wait_for("XWayland's display", self._x_display) if xwayland else None
            self.window = wait_for("weston's window", lambda: subprocess.run(
                ["xdotool", "search", "--class", "weston"],
                capture_output=True, text=True).stdout.split()[0:1])[0]
        except BaseException:
            self.stop()
            raise

    def _x_display(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            found = re.search(r"xserver listening on display (:\d+)", log.read())
        return found.group(1) if found else None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        end(self.process)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def focus(self):
        """Gives weston's window the keyboard of the X server (there is no
        window manager to do it on a click)."""
        xdotool("windowfocus", "--sync", self.window)


# ---- AT-SPI ---------------------------------------------------------------------

def pump_events():
    """Delivers the AT-SPI events that have arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        try:
            stack.extend(reversed([c for c in node if c is not None]))
        except GLib.GError:
            pass  # a window closing under the walk


def find(root, name, role, result=False, timeout=TIMEOUT):
    """The object with this accessible name and role (pyatspi.ROLE_…). With
    result=True, only one that shows a value of its own: a caption label and the
    result label beside it share the name."""
    def lookup():
        for node in descendants(root):
            if node.name == name and node.getRole() == role and \
                    (not result or "Text" in pyatspi.listInterfaces(node)):
                return node
        return None
    return wait_for(f"{role} {name!r}", lookup, timeout)


def text(node):
    return node.queryText().getText(0, -1)


def has_state(node, state):
    return node.getState().contains(state)


def focused(program):
    for node in descendants(program.app()):
        if has_state(node, pyatspi.STATE_FOCUSED):
            return node
    return None


def wait_for_text(node, expected, what=None):
    wait_for(f"{what or node.name!r} to read {expected!r} (now {text(node)!r})",
             lambda: text(node) == expected)


def wait_for_focus(program, node):
    wait_for(f"focus on {node.name!r}", lambda: has_state(node, pyatspi.STATE_FOCUSED))


def grab_focus(program, node):
    """Gives the object the focus and waits until it has it, so that the keys
    that follow reach it."""
    check(node.queryComponent().grabFocus(), f"{node.name!r} takes no focus")
    wait_for_focus(program, node)


class EventLog:
    """Records AT-SPI events of the given kinds ("object:text-changed", …) while
    it lives, as (source object, event type)."""

    def __init__(self, *kinds):
        self.events = []
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        self.events.append((event.source, str(event.type)))

    def close(self):
        for kind in self.kinds:
            pyatspi.Registry.deregisterEventListener(self._record, kind)

    def sources(self, kind):
        return [source for source, t in self.events if t.startswith(kind)]

    def wait_for(self, node, kind):
        wait_for(f"a {kind} event from {node.name!r}", lambda: node in self.sources(kind))


# ---- the X server ------------------------------------------------------------------

def xdotool(*args):
    run("xdotool", *map(str, args))


def key(*keys):
    """Presses keys on the focused window, as the keyboard does ("Tab", "ctrl+a")."""
    xdotool("key", "--delay", 30, *keys)


def type_text(characters):
    xdotool("type", "--delay", 30, characters)


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(extents.width > 0 and extents.height > 0, f"{node.name!r} has no extent")
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def click(node, button=1):
    """A real click, through the X server, in the middle of the object."""
    x, y = centre(node)
    # One xdotool run: the X server moves the pointer before it clicks.
    xdotool("mousemove", x, y, "click", button)


def set_clipboard(characters, selection="clipboard"):
    # xclip stays behind to serve the selection; it ends once another owns it
    # or the X server goes.
    subprocess.run(["xclip", "-selection", selection, "-in"], input=characters, text=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    wait_for("the clipboard", lambda: subprocess.run(
        ["xclip", "-selection", selection, "-out"], capture_output=True,
        text=True).stdout == characters)


def client_geometry(window):
    """(x, y, width, height) of the window's client area on the screen."""
    info = run("xwininfo", "-id", window)
    value = lambda label: int(re.search(rf"{label}:\s+(-?\d+)", info).group(1))
    return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
            value("Width"), value("Height"))


def frame_extents(window):
    """(left, right, top, bottom) of the window manager's frame, zeros without one."""
    out = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    numbers = re.findall(r"\d+", out.partition("=")[2])
    return tuple(map(int, numbers)) if len(numbers) == 4 else (0, 0, 0, 0)


def frame_geometry(window):
    """(x, y, width, height) of the window with its frame: what the user sees."""
    x, y, width, height = client_geometry(window)
    left, right, top, bottom = frame_extents(window)
    return (x - left, y - top, width + left + right, height + top + bottom)


def screen_size():
    """(width, height) of the X screen."""
    info = run("xwininfo", "-root")
    value = lambda label: int(re.search(rf"{label}:\s+(\d+)", info).group(1))
    return value("Width"), value("Height")


class Screenshot:
    """The X screen as it shows now, pixel by pixel (ImageMagick's import)."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              check=True, capture_output=True).stdout
        fields = data.split(maxsplit=4)
        check(fields[0] == b"P6" and fields[3] == b"255", "a screenshot in PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4]
        check(len(self.pixels) == self.width * self.height * 3, "the screenshot's size")
        self.data = data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def region(self, x, y, width, height):
        """The pixels of a rectangle, clipped to the screen."""
        return [self.pixel(i, j)
                for j in range(max(y, 0), min(y + height, self.height))
                for i in range(max(x, 0), min(x + width, self.width))]

    def save(self, path):
        subprocess.run(["convert", "ppm:-", path], input=self.data, check=True)


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(channel, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def text_contrast(pixels):
    """(contrast, text colour, background) of a piece of text: the background
    is its commonest colour, the text the pixel that stands out most from it."""
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    background = max(counts, key=counts.get)
    ink = max(counts, key=lambda p: contrast(p, background))
    return contrast(ink, background), ink, background


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def number(characters):
    """The leading number of a result text ("52948391568000.0078 [J]")."""
    return float(re.match(r"\s*(-?[\d.]+(E\d+)?)", characters).group(1))


def close_to(a, b, tolerance):
    return math.isclose(a, b, rel_tol=0, abs_tol=tolerance)
