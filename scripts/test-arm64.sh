#!/usr/bin/env bash
# Cross-builds the whole program (the window, the guide, the chart, the command
# line and their tests) for arm64 Linux with Debian's aarch64 toolchain and
# runs its tests under qemu-user, the window on Qt's offscreen platform: there
# the extended type is the software one, and every text must come out as on
# x86-64.
#
# Debian's arm64 Qt libraries and what they link (the ":arm64" names in
# scripts/packages.txt) are downloaded with apt-get and unpacked into a
# sysroot in the build folder; nothing of arm64 is installed on the system.
# The host's Qt tools (moc, uic, rcc, lrelease) generate the code.
#
# Left to the native build: the checks that run the installed program or the
# package with host tools (desktop: Xvfb, a window manager and AT-SPI;
# install and package: desktop-file-validate, appstreamcli, dpkg-deb, lintian,
# and the installed program started directly) and the consumer project, which
# CMake builds for the host. The soak test is left out too, as under the
# sanitizers: emulated it takes longer than the rest together, and the
# software type's build (scripts/test.sh) runs it natively.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${EARTH_ARM64_BUILD_DIR:-$root/build-arm64}"
sysroot="$build_dir/sysroot"

"$root/scripts/install-packages.sh"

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

# Configured every time, so a build folder made with other flags (the logic
# alone, before) gets these.
EARTH_ARM64_SYSROOT="$sysroot" cmake -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DEARTH_BUILD_WINDOW=ON -DEARTH_BUILD_BENCH=OFF
cmake --build "$build_dir"
export QT_QPA_PLATFORM=offscreen
(cd "$build_dir" && ctest --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" \
    --label-exclude 'desktop|soak' --exclude-regex '^(install|package|consumer)$')
