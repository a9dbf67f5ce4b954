#!/usr/bin/env bash
# Installs what is missing, builds and starts earthspin.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-packages.sh"
"$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display here: start earthspin from a desktop session." >&2
    echo "(Without one, 'xvfb-run -a $root/scripts/run.sh' runs it on a virtual display.)" >&2
    exit 1
fi
exec "${EARTH_BUILD_DIR:-$root/build}/app/earthspin" "$@"
