#!/usr/bin/env bash
# Configures earthspin in build/ (EARTH_BUILD_DIR) with the CMake flags given,
# every time (a flag given to an existing build folder counts too; configuring
# again is quick), and builds it. The packages it needs come from
# scripts/install-packages.sh.
#   scripts/build.sh [-DNAME=VALUE ...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${EARTH_BUILD_DIR:-$root/build}"

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir"
