"""The window on a real desktop, checked with real clients.

    checks.py PREFIX CHECK

PREFIX is an installed earthspin (bin/earthspin under it); CHECK names one of
the checks below. Run inside tests/desktop/session.sh (with --wm for the checks
that need a window manager), which CTest does: tests/desktop/CMakeLists.txt.
"""

import math
import sys

import os
import re
import shutil
import subprocess
import tempfile

from desktop import (PLACED, TIMEOUT, TITLE, Program, Weston, EventLog, Failure, Screenshot, check, check_equal, click,
                     close_to, descendants, extents, find, focused, frame_geometry, grab_focus,
                     has_state, key, number, run, screen_size, set_clipboard, text,
                     text_contrast, type_text, wait_for, wait_for_focus, wait_for_text,
                     client_geometry, frame_extents, xdotool)
import pyatspi

TEXT = pyatspi.ROLE_TEXT
LABEL = pyatspi.ROLE_LABEL
BUTTON = pyatspi.ROLE_PUSH_BUTTON
RADIO = pyatspi.ROLE_RADIO_BUTTON
MENU_ITEM = pyatspi.ROLE_MENU_ITEM
SCROLL_BAR = pyatspi.ROLE_SCROLL_BAR

# The frame after start-up on screens of other sizes: where the screen holds the
# designed frame, there; otherwise moved, and made smaller, to lie inside it.
PLACED_ON = {
    (1600, 1100): PLACED,
    (1366, 768): (300, 0, 1000, 768),
}
LAUNCHES = 20
READABLE = 4.5  # the least contrast of text against its background
HERE = os.path.dirname(os.path.abspath(__file__))
# A desktop's colour schemes, through qt6ct, the Qt settings tool of desktops
# without their own.
THEMES = {
    "light": {},
    "dark": {"scheme": "/usr/share/qt6ct/colors/darker.conf"},
    "high_contrast": {"scheme": os.path.join(HERE, "high-contrast.conf")},
}
LINES_PER_SWEEP = 241

# Every result field and result label, by its caption, with its text after start-up.
RESULTS_AT_START = [
    (TEXT, "自転周期", " 24.00"),
    (TEXT, "赤道速度", "462.96"),
    (TEXT, "遠心力", "0.0335"),
    (TEXT, "万有引力", "9.8066"),
    (TEXT, "遠心力と引力比", "0.0034"),
    (TEXT, "角運動量(モデル計算値）", "Edit7"),
    (TEXT, "地球の質量のモデル計算値", "Edit8"),
    (LABEL, "衝突時のエネルギー", "52948391568000.0078 [J]"),
    (LABEL, "爆発の規模", "  0.5883\u3000倍（10kトン原爆との比)"),
    (LABEL, "小惑星の角運動量", "2.55750721536000033E0020"),
    (LABEL, "現在の自転角運動量", "1.63456999999999993E27"),
    (LABEL, "衝突後の角運動量（順行）", "1.63457025575072151E27（順行）"),
    (LABEL, "衝突後の角運動量（逆行）", "1.63456974424927836E27（逆行）"),
    (LABEL, "衝突後の遠心力（順行）", "1.000000  倍（順行）"),
    (LABEL, "衝突後の遠心力（逆行）", "1.000000  倍（逆行）"),
    (LABEL, "自転周期（時間）順行", "23.848796 時間"),
    (LABEL, "自転周期（時間）逆行", "23.848804 時間"),
    (LABEL, "時間差（順行）", "0.013433 秒"),
    (LABEL, "時間差（逆行）", "-0.013433 秒"),
    (LABEL, "平均密度からの質量", "平均密度からの質量"),
    (LABEL, "進捗（％）", "LabelP"),
]

# The input fields, by their captions, after start-up.
INPUTS_AT_START = [
    (TEXT, "緯度", "0.00"),
    (TEXT, "密度", "3.6000"),
    (TEXT, "直径", " 50.0000"),
    (TEXT, "速度", "21200.0000"),
]


def result(program, caption, role=LABEL):
    return program.find(caption, role, result=True)


def log_lines(program):
    return text(program.find("計算結果", TEXT)).count("\n") + 1


def wait_for_log(program, lines):
    wait_for(f"{lines} lines in the log", lambda: log_lines(program) == lines)


def speed_at(latitude):
    """The equatorial speed at 24 h, 462.96 m/s, at another latitude."""
    return 462.96 * math.cos(math.radians(latitude))


def retype(program, field, characters):
    """Clicks into a field, selects its text and types over it, key by key."""
    click(field)
    wait_for_focus(program, field)
    key("ctrl+a")
    type_text(characters)


def paste_into(program, field, characters):
    set_clipboard(characters)
    click(field)
    wait_for_focus(program, field)
    key("ctrl+a", "ctrl+v")


# ---- the checks --------------------------------------------------------------------

def placement_with_window_manager(prefix):
    with Program(prefix) as program:
        window = program.window()
        wait_for("the window manager's frame", lambda: frame_extents(window) != (0, 0, 0, 0))
        first = frame_geometry(window)
        wait_for(f"the frame at {PLACED} (first seen at {first})",
                 lambda: frame_geometry(window) == PLACED)
        print(f"frame first seen at {first}, then {frame_geometry(window)}; "
              f"extents {frame_extents(window)}, client {client_geometry(window)}")

        # The user drags the window by its title bar, watching it follow
        # before letting go; it stays where it is put. Openbox starts a move
        # from where the pointer is when it gets round to it, which on a loaded
        # machine can be the end of a quick drag: so the pointer goes on moving
        # a little until the frame follows, as a user's hand does.
        left, top, width, _ = PLACED
        start = (left + width // 2, top + 8)
        end = (start[0] + 100, start[1] + 80)
        steps = iter(range(1000))

        def follows():
            nudge = next(steps) % 2
            xdotool("mousemove", end[0] + nudge, end[1] + nudge)
            return frame_geometry(window)[:2] != PLACED[:2]
        xdotool("mousemove", *start, "mousedown", 1)
        try:
            xdotool("mousemove", start[0] + 20, start[1] + 15)
            wait_for("the frame to follow the pointer", follows)
        finally:
            xdotool("mouseup", 1)
        moved = frame_geometry(window)
        check(moved[0] > left and moved[1] > top and moved[2:] == PLACED[2:],
              f"the frame dragged from {PLACED} to {moved}")
        # Once the program has handled a later key, it has seen the move too.
        lines = log_lines(program)
        grab_focus(program, program.find("遠心力再計算", BUTTON))
        key("Return")
        wait_for_log(program, lines + LINES_PER_SWEEP)
        # Where the user left it, not back where the program put it.
        after = frame_geometry(window)
        check(after[0] > left and after[1] > top and after[2:] == PLACED[2:],
              f"the frame after the user moved it to {moved}: {after}")


def placement_without_window_manager(prefix):
    with Program(prefix) as program:
        window = program.window()
        wait_for(f"the window at {PLACED} (now {client_geometry(window)})",
                 lambda: client_geometry(window) == PLACED)
        check_equal(frame_extents(window), (0, 0, 0, 0), "frame extents without a manager")


def typing_a_latitude(prefix):
    with Program(prefix) as program:
        lati = program.find("緯度", TEXT)
        speed = program.find("赤道速度", TEXT)
        lines = log_lines(program)
        retype(program, lati, "45")
        wait_for_text(lati, "45")
        wait_for_log(program, lines + 2 * LINES_PER_SWEEP)  # "4", then "45"
        check(close_to(number(text(speed)), speed_at(45), 0.01),
              f"speed at 45 degrees: {text(speed)!r}")
        last = text(program.find("計算結果", TEXT)).splitlines()[-1]
        check(last.startswith("24.0 時間") and text(speed) in last, f"last log line {last!r}")


def error_box_is_plain_text(prefix):
    with Program(prefix) as program:
        lati = program.find("緯度", TEXT)
        for pasted in ["<b>x</b>", "&lt;5&gt;"]:
            paste_into(program, lati, pasted)
            alert = wait_for("the error box", lambda: next(
                (a for a in program.app() if a.getRole() == pyatspi.ROLE_ALERT), None))
            message = f"'{pasted}' は浮動小数点数ではありません."
            find(alert, message, LABEL)  # the text as it stands, markup and all
            # Return on its OK button, once the box has the keyboard.
            wait_for_focus(program, find(alert, "OK", BUTTON))
            key("Return")
            wait_for("the error box to close", lambda: all(
                a.getRole() != pyatspi.ROLE_ALERT for a in program.app()))


def pasting(prefix):
    with Program(prefix) as program:
        velocity = program.find("速度", TEXT)
        energy = result(program, "衝突時のエネルギー")
        before = number(text(energy))
        paste_into(program, velocity, "12.5")  # a decimal point typing could not give
        wait_for_text(velocity, "12.5")
        expected = before * (12.5 / 21200) ** 2  # the energy goes with the square of the speed
        wait_for(f"the energy for 12.5 m/s, about {expected:.4f} (now {text(energy)!r})",
                 lambda: close_to(number(text(energy)), expected, 0.0002))

        # Typed non-digits are refused; typed digits are not.
        type_text("x.-")
        type_text("5")
        wait_for_text(velocity, "12.55")

        # A multi-line paste keeps its first line.
        size = program.find("直径", TEXT)
        paste_into(program, size, "7\n8")
        wait_for_text(size, "7")

        # The middle button pastes the X selection where it clicks; its first line too.
        density = program.find("密度", TEXT)
        before = text(density)
        set_clipboard("5\n6", selection="primary")
        click(density, 2)
        wait_for(f"the selection pasted into 密度 (now {text(density)!r})",
                 lambda: len(text(density)) == len(before) + 1)
        after = text(density)
        check(any(after[:i] + after[i + 1:] == before and after[i] == "5"
                  for i in range(len(after))), f"密度 after the middle click: {after!r}")


def tab_and_return(prefix):
    with Program(prefix) as program:
        calc = program.find("計算", BUTTON)
        whole = program.find("コアも含めて全部", RADIO)
        without_core = program.find("コアが液体で一緒に廻らない", RADIO)
        now_m = result(program, "現在の自転角運動量")

        grab_focus(program, calc)
        key("Tab")  # onto the selected option
        wait_for_focus(program, whole)
        key("Up")  # the other option, selected
        wait_for_focus(program, without_core)
        wait_for("RadioNC selected", lambda: has_state(without_core, pyatspi.STATE_CHECKED))
        wait_for_text(now_m, "1.36019587090748311E27")
        key("shift+Tab", "Tab")  # back to the group: the selected option again
        wait_for_focus(program, without_core)
        key("Tab")  # the group is one tab stop
        wait_for("focus out of the options",
                 lambda: focused(program) not in (None, whole, without_core))

        # Return and keypad Enter click the focused button.
        lines = log_lines(program)
        grab_focus(program, program.find("遠心力再計算", BUTTON))
        key("Return")
        wait_for_log(program, lines + LINES_PER_SWEEP)
        key("KP_Enter")
        wait_for_log(program, lines + 2 * LINES_PER_SWEEP)
        grab_focus(program, program.find("終了", BUTTON))
        key("Return")
        check_equal(program.wait_exit(), 0, "exit code after Return on 終了")


def accessibility_write(prefix):
    with Program(prefix) as program:
        lati = program.find("緯度", TEXT)
        speed = program.find("赤道速度", TEXT)
        lines = log_lines(program)
        check(lati.queryEditableText().setTextContents("45"), "setTextContents refused")
        wait_for_text(lati, "45")
        wait_for_log(program, lines + LINES_PER_SWEEP)
        wait_for(f"the speed at 45 degrees (now {text(speed)!r})",
                 lambda: close_to(number(text(speed)), speed_at(45), 0.01))


def results_readable(prefix):
    with Program(prefix) as program:
        for role, caption, value in RESULTS_AT_START:
            node = result(program, caption, role)
            check_equal(text(node), value, f"the value of {caption!r}")
            if role == LABEL:
                check_equal(node.description, value, f"the description of {caption!r}")

        # A new value is announced.
        events = EventLog("object:text-changed", "object:property-change:accessible-description")
        try:
            click(program.find("地球の質量", BUTTON))
            h_earth = result(program, "平均密度からの質量")
            events.wait_for(h_earth, "object:text-changed")
            events.wait_for(h_earth, "object:property-change:accessible-description")
            events.wait_for(result(program, "地球の質量のモデル計算値", TEXT), "object:text-changed")
        finally:
            events.close()
        wait_for_text(result(program, "平均密度からの質量"), "平均質量5.97729648122211782E24")
        wait_for_text(result(program, "地球の質量のモデル計算値", TEXT), "5.97010504825487738E24")
        wait_for_text(result(program, "進捗（％）"), "100.16")


def japanese_context_menus(prefix):
    expected = ["元に戻す(U)", "やり直す(R)", "切り取り(T)", "コピー(C)", "貼り付け(P)", "削除",
                "すべてを選択"]
    with Program(prefix, lang="ja_JP.UTF-8") as program:
        for caption in ["緯度", "計算結果"]:
            shown = EventLog("object:state-changed:showing")
            try:
                click(program.find(caption, TEXT), 3)
                menu = wait_for("a context menu", lambda: next(
                    (source for source in shown.sources("object:state-changed:showing")
                     if source.getRole() == pyatspi.ROLE_POPUP_MENU), None))
            finally:
                shown.close()
            entries = [item.name.split("\t")[0] for item in menu if item.name]
            check_equal(entries, expected, f"the context menu of {caption!r}")
            # Escape once the menu has the keyboard: once Down reaches an entry.
            wait_for("the menu to take keys", lambda: key("Down") or any(
                has_state(item, pyatspi.STATE_FOCUSED) for item in menu), timeout=5)
            key("Escape")
            wait_for("the menu to close", lambda: not has_state(menu, pyatspi.STATE_SHOWING))


def placement_launches(prefix):
    """The window started again and again: each time its frame lands where it
    belongs on this screen, and its client area is never larger than that."""
    screen = screen_size()
    placed = PLACED_ON[screen]
    first_seen = {}
    for launch in range(LAUNCHES):
        with Program(prefix) as program:
            window = program.window()
            largest = (0, 0)

            def settled():
                nonlocal largest
                client = client_geometry(window)
                largest = max(largest, client[2:])
                return frame_extents(window) != (0, 0, 0, 0) and frame_geometry(window) == placed
            first = frame_geometry(window)
            wait_for(f"launch {launch + 1}: the frame at {placed} (first seen at {first})", settled)
            # Before the frame is known the client may take the whole frame's
            # size, never more.
            check(largest[0] <= placed[2] and largest[1] <= placed[3],
                  f"launch {launch + 1}: the client area came up as large as {largest}")
            first_seen[first] = first_seen.get(first, 0) + 1
            if launch == 0 and placed != PLACED:
                every_control_reachable(program, screen)
                keep_screenshot(Screenshot(), f"screen-{screen[0]}x{screen[1]}")
    print(f"{LAUNCHES} launches on {screen[0]}x{screen[1]}: every frame at {placed}; "
          f"first seen at {first_seen}")


def every_control_reachable(program, screen):
    """On a screen smaller than the window the form scrolls: Tab brings the
    lowest controls into view."""
    bars = [n for n in descendants(program.app())
            if n.getRole() == SCROLL_BAR and has_state(n, pyatspi.STATE_SHOWING)]
    check(bars, "no scroll bar on a screen smaller than the form")
    exit_button = program.find("終了", BUTTON)
    grab_focus(program, program.find("遠心力", TEXT))  # Edit3; 終了 comes next
    key("Tab")
    wait_for_focus(program, exit_button)

    def inside():
        x, y, width, height = extents(exit_button)
        return x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1]
    wait_for(f"終了 on the screen (at {extents(exit_button)})", inside)


def theme_contrast(prefix, theme):
    """Every text of the window against its background, from a screenshot of
    the real window in a desktop colour scheme: at least 4.5:1."""
    environment, files = {}, {}
    if "scheme" in THEMES[theme]:
        environment = {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": "{home}/.config"}
        files = {".config/qt6ct/qt6ct.conf": "[Appearance]\n"
                 f"color_scheme_path={THEMES[theme]['scheme']}\ncustom_palette=true\n"
                 "style=Fusion\n"}
    with Program(prefix, environment=environment, files=files) as program:
        window = program.window()
        wait_for("the frame in place", lambda: frame_geometry(window) == PLACED)
        texts = [n for n in descendants(program.app()) if is_text(n)]
        # A sweep's repaint done: the window has handled a later event.
        lines = log_lines(program)
        grab_focus(program, program.find("遠心力再計算", BUTTON))
        key("Return")
        wait_for_log(program, lines + LINES_PER_SWEEP)
        shot = Screenshot()
        keep_screenshot(shot, f"theme-{theme}")
        measured = []
        for node in texts:
            x, y, width, height = extents(node)
            role = node.getRole()
            if role == RADIO:  # the text beside the indicator
                x, width = x + 20, width - 20
            if role in (BUTTON, TEXT):  # inside the border
                x, y, width, height = x + 4, y + 4, width - 8, height - 8
            if node.name == "計算結果":  # the log's first lines stand for it
                height = min(height, 80)
            ratio, ink, background = text_contrast(shot.region(x, y, width, height))
            measured.append((ratio, f"{node.name!r} ({role.value_nick}) {ink} on {background}"))
        measured.sort()
        print(f"{theme}: {len(measured)} texts, the least contrast {measured[0][0]:.2f} "
              f"({measured[0][1]}), the median {measured[len(measured) // 2][0]:.2f}")
        low = [f"{what}: {ratio:.2f}" for ratio, what in measured if ratio < READABLE]
        check(not low, "texts below 4.5:1: " + "; ".join(low))


def keep_screenshot(shot, name):
    """Saves the screenshot as NAME.png in $EARTH_SCREENSHOTS, when that is set."""
    if os.environ.get("EARTH_SCREENSHOTS"):
        shot.save(os.path.join(os.environ["EARTH_SCREENSHOTS"], f"{name}.png"))


def is_text(node):
    """A caption, a result, an option, a button or a field with text in it."""
    role = node.getRole()
    if role not in (LABEL, RADIO, BUTTON, TEXT) or not has_state(node, pyatspi.STATE_SHOWING):
        return False
    if "Text" in pyatspi.listInterfaces(node):
        return text(node).strip() != ""
    return role != TEXT and node.name.strip() != ""  # a caption, its text its name


def contrast_light_theme(prefix):
    theme_contrast(prefix, "light")


def contrast_dark_theme(prefix):
    theme_contrast(prefix, "dark")


def contrast_high_contrast_theme(prefix):
    theme_contrast(prefix, "high_contrast")


def is_viewable(window):
    """Whether the window is mapped and shows; a window gone is not."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
    return info.returncode == 0 and "IsViewable" in info.stdout


def activate(window, title):
    """Gives the window the keyboard, as a click on its title bar would."""
    def active():
        if run("xdotool", "getactivewindow").strip() == window:
            return True
        xdotool("windowactivate", window)  # again: a window still mapping may refuse
        return False
    wait_for(f"the keyboard on {title!r}", active)


def window_class_matches_launcher(prefix):
    """The X window class is the desktop file's StartupWMClass."""
    desktop_file = os.path.join(prefix, "share", "applications", "org.earthspin.Earthspin.desktop")
    with open(desktop_file, encoding="utf-8") as entry:
        startup_class = next(line.split("=", 1)[1].strip() for line in entry
                             if line.startswith("StartupWMClass="))
    with Program(prefix) as program:
        window_class = run("xprop", "-id", program.window(), "WM_CLASS")
        classes = [c.strip().strip('"') for c in window_class.partition("=")[2].split(",")]
        check_equal(classes[-1], startup_class, "the window class")


def keyboard_reaches_menus_and_closes_companions(prefix):
    with Program(prefix, arguments=["--guide", "--chart"]) as program:
        # Ctrl+W closes the chart, Escape the guide; the calculator stays.
        for title, keys in [("グラフ — 遠心力と重力の比", "ctrl+w"),
                            ("使い方 — 遠心力と重力の比", "Escape")]:
            window = program.window(title)
            activate(window, title)
            key(keys)
            wait_for(f"{title!r} closed by {keys}", lambda: not is_viewable(window))
        main = program.window()
        activate(main, TITLE)
        grab_focus(program, program.find("緯度", TEXT))
        # F10 takes the keyboard to the menu bar, to its first entry; Right to the next.
        usage = program.find("使用方法", MENU_ITEM)
        help_entry = program.find("HELP", MENU_ITEM)
        key("F10")
        wait_for("使用方法 selected by F10",
                 lambda: has_state(usage, pyatspi.STATE_SELECTED)
                 or has_state(usage, pyatspi.STATE_FOCUSED))
        key("Right")
        wait_for("HELP selected by Right",
                 lambda: has_state(help_entry, pyatspi.STATE_SELECTED)
                 or has_state(help_entry, pyatspi.STATE_FOCUSED))
        key("Escape")
        check(is_viewable(main), "the calculator's window still open")


def fields_read_whole(prefix):
    """Each field and result as a screen reader reads it: Orca takes the line
    at the caret (getTextAtOffset by line) and speaks it run by run of its
    text attributes (getAttributeRun). Every field's whole text comes out."""
    with Program(prefix) as program:
        read = 0
        for role, caption, value in RESULTS_AT_START + INPUTS_AT_START:
            node = result(program, caption, role)
            interface = node.queryText()
            length = interface.characterCount
            for offset in sorted({0, length // 2, length}):
                line, start, end = interface.getTextAtOffset(offset,
                                                             pyatspi.TEXT_BOUNDARY_LINE_START)
                check_equal((line, start, end), (value, 0, len(value)),
                            f"the line of {caption!r} at {offset}")
            spoken, offset = "", 0
            while offset < length:
                _, start, end = interface.getAttributeRun(offset, False)
                check(start <= offset < end, f"{caption!r}: an empty run at {offset}: "
                      f"({start}-{end})")
                spoken += interface.getText(offset, end)
                offset = end
            check_equal(spoken, value, f"{caption!r} read run by run")
            read += 1
        print(f"{read} fields and results read whole, line and runs")


def results_announced(prefix):
    """An event that changes results: one notification, with their captions;
    an event that changes none: no notification."""
    notices = []

    def record(event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notices.append(event.source.name)  # as it is said, when it shows

    with Program(prefix) as program:
        mass = program.find("地球の質量", BUTTON)
        pyatspi.Registry.registerEventListener(record, "object:state-changed:showing")
        try:
            click(mass)
            wait_for("a notification", lambda: notices)
            for caption, value in [("平均密度からの質量", "平均質量5.97729648122211782E24"),
                                   ("地球の質量のモデル計算値", "5.97010504825487738E24"),
                                   ("進捗（％）", "100.16")]:
                check(f"{caption} {value}" in notices[0], f"{caption!r} in {notices[0]!r}")
            # A sweep that gives the same results again: nothing to say.
            lines = log_lines(program)
            grab_focus(program, program.find("遠心力再計算", BUTTON))
            key("Return")
            wait_for_log(program, lines + LINES_PER_SWEEP)
            # A new latitude: the sweep's new results, once.
            retype(program, program.find("緯度", TEXT), "6")
            wait_for("the notification of the new latitude", lambda: len(notices) >= 2)
            check_equal(len(notices), 2, f"notifications {notices}")
            shown = "、".join(f"{caption} {text(program.find(caption, TEXT)).strip()}"
                             for caption in ["赤道速度", "遠心力", "遠心力と引力比"])
            check_equal(notices[1], shown, "the notification of the new latitude")
            print(f"announced: {notices[0]!r}; then {notices[1]!r}")
        finally:
            pyatspi.Registry.deregisterEventListener(record, "object:state-changed:showing")


def typing_reaches(program, weston):
    """Keys typed on the keyboard reach the latitude field through weston."""
    latitude = program.find("緯度", TEXT)
    speed = program.find("赤道速度", TEXT)
    wait_for("the window active in weston",
             lambda: any(has_state(n, pyatspi.STATE_ACTIVE) for n in program.app()))
    grab_focus(program, latitude)
    weston.focus()
    key("ctrl+a")
    type_text("45")
    wait_for_text(latitude, "45")
    wait_for(f"the speed at 45 degrees (now {text(speed)!r})",
             lambda: close_to(number(text(speed)), speed_at(45), 0.01))


def whole(program, output):
    """The window and every control in it lie within weston's output."""
    frame = next(n for n in program.app() if n.getRole() == pyatspi.ROLE_FRAME)
    size = frame.queryComponent().getSize()
    check(0 < size[0] <= output[0] and 0 < size[1] <= output[1],
          f"a window of {size} on an output of {output}")
    return size


def weston_native(prefix):
    """Natively on Wayland: the program runs, comes up whole on weston's
    output though it cannot place itself, and takes typed input."""
    output = (1366, 768)
    with Weston(*output) as weston, Program(prefix, environment={
            "QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": weston.socket}) as program:
        size = whole(program, output)
        typing_reaches(program, weston)
        keep_screenshot(Screenshot(), "weston-native")
        print(f"natively on weston ({output[0]}x{output[1]}): a window of {size[0]}x{size[1]}")


def weston_xwayland(prefix):
    """Through XWayland: the client area is the designed outer size, not
    shrunk for the invisible shadow weston puts around it, and takes typed
    input."""
    output = (1600, 1100)
    with Weston(*output, xwayland=True) as weston, Program(prefix, environment={
            "DISPLAY": weston.display}) as program:
        whole(program, output)
        os.environ["DISPLAY"], desktop = weston.display, os.environ["DISPLAY"]
        try:
            client = client_geometry(program.window())[2:]
        finally:
            os.environ["DISPLAY"] = desktop
        check_equal(client, PLACED[2:], "the client area under XWayland")
        typing_reaches(program, weston)
        keep_screenshot(Screenshot(), "weston-xwayland")
        print(f"XWayland under weston: a client area of {client[0]}x{client[1]}")


def orca_speaks_fields(prefix):
    """Orca itself, on the accessibility bus, with its debug log for a voice
    (no speech server runs: Orca logs what it would say). Each field it moves
    to is spoken whole, and an event's changed results are spoken once, with
    their captions."""
    home = tempfile.mkdtemp(prefix="earthspin-orca-")
    log = os.path.join(home, "orca.log")
    # Speech Dispatcher with its dummy output: no sound, and Orca goes on.
    config = os.path.join(home, ".config")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    # Orca writes its log through a block buffer: line by line instead, so
    # that what it said is there as it says it.
    with open(os.path.join(home, "sitecustomize.py"), "w") as hook:
        hook.write("import builtins\n_open = builtins.open\n"
                   f"def _line_buffered(file, mode='r', *args, **kwargs):\n"
                   f"    if file == {log!r}:\n        return _open(file, mode, 1)\n"
                   "    return _open(file, mode, *args, **kwargs)\n"
                   "builtins.open = _line_buffered\n")
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=config,
               GSETTINGS_BACKEND="memory", LANG="C.UTF-8", PYTHONPATH=home)
    orca = subprocess.Popen(["orca", "--replace", "--debug-file", log], env=env,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(home, "orca.err"), "w"))

    def spoken():
        try:
            with open(log, encoding="utf-8", errors="replace") as f:
                return re.findall(r"SPEECH OUTPUT: '(.*)'\{'established", f.read())
        except FileNotFoundError:
            return []
    try:
        wait_for("Orca to start", spoken, timeout=30)  # it says it is on
        with Program(prefix) as program:
            # Orca follows the window once it has said so.
            wait_for("Orca to present the window",
                     lambda: any(TITLE in said for said in spoken()), timeout=20)
            fields = [(caption, value) for role, caption, value in
                      INPUTS_AT_START + RESULTS_AT_START if role == TEXT]
            for caption, value in fields:
                said = len(spoken())
                grab_focus(program, result(program, caption, TEXT))
                wait_for(f"Orca saying {value!r} for {caption!r} (said {spoken()[said:]})",
                         lambda: f"{value}." in spoken()[said:])
            said = len(spoken())
            click(program.find("地球の質量", BUTTON))
            mass = result(program, "地球の質量のモデル計算値", TEXT)
            wait_for_text(mass, "5.97010504825487738E24")
            notice = wait_for("Orca saying the notification", lambda: next(
                (s for s in spoken()[said:] if s.startswith("notification ")), None))
            for caption in ["地球の質量のモデル計算値", "平均密度からの質量", "進捗（％）"]:
                value = text(result(program, caption, TEXT if caption.startswith("地球") else LABEL))
                check(f"{caption} {value}" in notice, f"{caption} {value!r} in {notice!r}")
            check_equal(sum(s.startswith("notification ") for s in spoken()[said:]), 1,
                        "notifications Orca spoke for one event")
            print(f"Orca spoke {len(fields)} fields whole, then {notice!r}")
    finally:
        orca.terminate()
        try:
            orca.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
        shutil.rmtree(home, ignore_errors=True)


CHECKS = {f.__name__: f for f in [
    placement_with_window_manager, placement_without_window_manager, typing_a_latitude,
    error_box_is_plain_text, pasting, tab_and_return, accessibility_write, results_readable,
    japanese_context_menus, placement_launches, contrast_light_theme, contrast_dark_theme,
    contrast_high_contrast_theme, window_class_matches_launcher,
    keyboard_reaches_menus_and_closes_companions, fields_read_whole, results_announced,
    weston_native, weston_xwayland, orca_speaks_fields]}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in CHECKS:
        sys.exit(f"usage: checks.py PREFIX {{{','.join(CHECKS)}}}")
    try:
        CHECKS[sys.argv[2]](sys.argv[1])
    except Failure as failure:
        sys.exit(f"FAIL {sys.argv[2]}: {failure}")
    print(f"PASS {sys.argv[2]}")
