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

class Program:
    """earthspin from the installed layout, with a user's environment: its own
    home, the desktop's display and session bus, and the given language."""

    def __init__(self, prefix, lang="ja_JP.UTF-8"):
        self.home = tempfile.mkdtemp(prefix="earthspin-home-")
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
        self.process = subprocess.Popen(["earthspin"], env=env, stdin=subprocess.DEVNULL)
        self._app = None
        self._window = None
        self._index = {}

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def wait_exit(self):
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not exit")

    def window(self):
        """The X id of the program's top-level window, once it is mapped."""
        if self._window is None:
            def search():
                check(self.process.poll() is None, "the program ended")
                found = subprocess.run(
                    ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
                     "--name", TITLE], capture_output=True, text=True).stdout.split()
                return found[0] if found else None
            self._window = wait_for("the window", search)
        return self._window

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
        return self._app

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


def number(characters):
    """The leading number of a result text ("52948391568000.0078 [J]")."""
    return float(re.match(r"\s*(-?[\d.]+(E\d+)?)", characters).group(1))


def close_to(a, b, tolerance):
    return math.isclose(a, b, rel_tol=0, abs_tol=tolerance)
