#!/usr/bin/env bash
# Runs one command inside a private desktop of its own:
#  - an X server (Xvfb) on a display number it picks itself (-displayfd), with
#    a screen of 1600 x 1200 or the size given with --screen WIDTHxHEIGHT,
#  - with --wm, the openbox window manager,
#  - a private D-Bus session bus and, on it, the accessibility bus (AT-SPI).
# The command sees DISPLAY and DBUS_SESSION_BUS_ADDRESS of that desktop. Every
# server started here is ended when the command ends, fails or is interrupted.
#
#   session.sh [--wm] [--screen WIDTHxHEIGHT] -- COMMAND [ARGS...]
set -euo pipefail

wm=false
screen=1600x1200
while (($#)); do
    case $1 in
        --wm) wm=true; shift ;;
        --screen) screen=$2; shift 2 ;;
        --) shift; break ;;
        *) echo "usage: session.sh [--wm] [--screen WIDTHxHEIGHT] -- COMMAND [ARGS...]" >&2; exit 2 ;;
    esac
done
(($#)) || { echo "session.sh: no command" >&2; exit 2; }

at_spi_launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb openbox xprop dbus-daemon dbus-send "$at_spi_launcher"; do
    command -v "$tool" >/dev/null ||
        { echo "session.sh: $tool is missing (scripts/packages.txt lists its package)" >&2; exit 1; }
done

work=$(mktemp -d)
servers=()  # process groups, in the order they were started

cleanup() {
    local status=$?
    for ((i = ${#servers[@]} - 1; i >= 0; i--)); do
        kill -TERM -- "-${servers[i]}" 2>/dev/null || true
    done
    for pgid in "${servers[@]}"; do
        # A server that ignores TERM for 5 s is killed.
        for _ in $(seq 50); do kill -0 -- "-$pgid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL -- "-$pgid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Starts a server in a process group of its own, so that ending it ends its children too.
start() {
    local log=$1
    shift
    setsid "$@" >"$work/$log.log" 2>&1 </dev/null &
    servers+=($!)
}

# Polls COMMAND every 50 ms until it succeeds, for at most 10 s.
await() {
    local what=$1
    shift
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "session.sh: $what did not come up; its log:" >&2
    cat "$work"/*.log >&2 || true
    exit 1
}

# The X server writes its display number once it accepts connections.
start xvfb sh -c 'exec Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset \
    3>"$0"' "$work/display" "$screen"
await "Xvfb" grep -q '[0-9]' "$work/display"
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"

if $wm; then
    start openbox openbox --sm-disable
    await "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
fi

start dbus dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus"
await "the D-Bus session bus" grep -q unix: "$work/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

start at-spi "$at_spi_launcher" --launch-immediately
await "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress

# Not exec: the traps must outlive the command.
status=0
"$@" || status=$?
exit "$status"
