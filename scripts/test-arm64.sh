#!/usr/bin/env bash
# Cross-builds the logic (runtime, physics, the calculator on the headless
# view) for arm64 Linux with Debian's aarch64 toolchain and runs its tests
# under qemu-user: there the extended type is the software one, and every text
# must come out as on x86-64.
#
# Debian's arm64 Qt Core and Qt Test (the ":arm64" names in
# scripts/packages.txt) are downloaded with apt-get and unpacked into a
# sysroot in the build folder; nothing of arm64 is installed on the system.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${EARTH_ARM64_BUILD_DIR:-$root/build-arm64}"
sysroot="$build_dir/sysroot"

EARTH_SETUP_PACKAGES_ONLY=1 "$root/scripts/setup.sh"

mapfile -t arm64_packages < <(grep -E '^[^#]*:arm64\s*$' "$root/scripts/packages.txt")
stamp="$sysroot/.packages"
if [[ ! -f "$stamp" || "$(cat "$stamp")" != "${arm64_packages[*]}" ]]; then
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        if [[ $(id -u) -ne 0 ]]; then
            echo "Run as root once: dpkg --add-architecture arm64 && apt-get update" >&2
            exit 1
        fi
        dpkg --add-architecture arm64
        apt-get update -q
    elif ! apt-cache show libqt6core6:arm64 >/dev/null 2>&1; then
        apt-get update -q
    fi
    debs="$build_dir/debs"
    rm -rf "$debs" "$sysroot"
    mkdir -p "$debs" "$sysroot/usr/include"
    # apt's download sandbox user cannot write here; the download is still apt's.
    (cd "$debs" && apt-get download -q -o APT::Sandbox::User=root "${arm64_packages[@]}")
    for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
    echo "${arm64_packages[*]}" >"$stamp"
fi

if [[ ! -f "$build_dir/build.ninja" ]]; then
    EARTH_ARM64_SYSROOT="$sysroot" cmake -S "$root" -B "$build_dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
        -DEARTH_BUILD_WINDOW=OFF -DEARTH_BUILD_BENCH=OFF
fi
cmake --build "$build_dir"
(cd "$build_dir" && ctest --output-on-failure -j"$(nproc)")
