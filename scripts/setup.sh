#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are missing,
# then configures and builds earthspin in build/. Safe to run again: it only
# does what is not done yet.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${EARTH_BUILD_DIR:-$root/build}"

# ":arm64" packages are for scripts/test-arm64.sh's sysroot, not installed here.
mapfile -t packages < <(grep -v -E '^\s*(#|$)|:arm64\s*$' "$root/scripts/packages.txt")
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "earthspin needs these Debian packages. Install them as root with:" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# EARTH_SETUP_PACKAGES_ONLY=1: the packages, no build (scripts/test-arm64.sh).
if [[ "${EARTH_SETUP_PACKAGES_ONLY:-}" == 1 ]]; then exit 0; fi

if [[ ! -f "$build_dir/build.ninja" ]]; then
    cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build_dir"
