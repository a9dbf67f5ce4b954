#!/usr/bin/env bash
# Installs what is missing, builds and runs every test:
#  1. the normal build (g++) with CTest, soak test included;
#  2. the web page (scripts/test-web.sh): the WebAssembly module under node and
#     the page in chromium, both held against the normal build's window;
#  3. a clang build with AddressSanitizer and UndefinedBehaviorSanitizer, whose
#     tests run again there, with each fuzz target for EARTH_FUZZ_SECONDS
#     (60 under CI, 10 otherwise);
#  4. the whole program on the software extended type (build-soft/), as arm64
#     and the web page compute, natively;
#  5. the whole program cross-built for arm64 (build-arm64/), its tests under
#     qemu-user (scripts/test-arm64.sh).
# The window tests run on Qt's offscreen platform, so no display is needed;
# the desktop tests (normal build only) start X servers of their own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${EARTH_BUILD_DIR:-$root/build}"
asan_dir="${EARTH_ASAN_BUILD_DIR:-$root/build-asan}"
soft_dir="${EARTH_SOFT_BUILD_DIR:-$root/build-soft}"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh"
(cd "$build_dir" && ctest --output-on-failure -j"$(nproc)")

echo "== the web page =="
"$root/scripts/test-web.sh"

echo "== sanitizers and fuzzing =="
EARTH_BUILD_DIR="$asan_dir" "$root/scripts/build.sh" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DEARTH_SANITIZE=ON -DEARTH_BUILD_FUZZERS=ON -DEARTH_BUILD_BENCH=OFF
if [[ "${CI:-}" == true ]]; then default_fuzz=60; else default_fuzz=10; fi
export EARTH_FUZZ_SECONDS="${EARTH_FUZZ_SECONDS:-$default_fuzz}"
(cd "$asan_dir" && ctest --output-on-failure -j"$(nproc)" --label-exclude soak)

# Every text must come out as with the x87 format. The desktop, installation,
# packaging and consumer checks are left to the normal build: they test how the
# program is installed and started, nothing of its arithmetic.
echo "== the software extended type =="
EARTH_BUILD_DIR="$soft_dir" "$root/scripts/build.sh" \
    -DEARTH_SOFT_EXTENDED=ON -DEARTH_BUILD_BENCH=OFF
(cd "$soft_dir" && ctest --output-on-failure -j"$(nproc)" \
    --label-exclude 'desktop|consumer' --exclude-regex '^(install|package)$')

# The whole program cross-built for arm64, its tests under qemu-user (about
# seven minutes on a fresh machine); EARTH_TEST_ARM64=0 leaves it out.
if [[ "${EARTH_TEST_ARM64:-1}" != 0 ]]; then
    echo "== arm64 (emulated) =="
    "$root/scripts/test-arm64.sh"
fi
