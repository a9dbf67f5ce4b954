#!/usr/bin/env bash
# Sets up, builds and runs every test with CTest; the window tests run on Qt's
# offscreen platform, so no display is needed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${EARTH_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
