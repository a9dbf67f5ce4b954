#!/usr/bin/env bash
# Sets up, builds and runs every test:
#  1. the normal build (g++) with CTest, soak test included;
#  2. the web page (scripts/test-web.sh): the WebAssembly module under node and
#     the page in chromium, both held against the normal build's window;
#  3. a clang build with AddressSanitizer and UndefinedBehaviorSanitizer, whose
#     tests run again there, with each fuzz target for EARTH_FUZZ_SECONDS
#     (60 under CI, 10 otherwise).
# The window tests run on Qt's offscreen platform, so no display is needed;
# the desktop tests (normal build only) start X servers of their own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${EARTH_BUILD_DIR:-$root/build}"
asan_dir="${EARTH_ASAN_BUILD_DIR:-$root/build-asan}"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/setup.sh"
(cd "$build_dir" && ctest --output-on-failure -j"$(nproc)")

echo "== the web page =="
"$root/scripts/test-web.sh"

echo "== sanitizers and fuzzing =="
EARTH_BUILD_DIR="$asan_dir" "$root/scripts/setup.sh" \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DEARTH_SANITIZE=ON -DEARTH_BUILD_FUZZERS=ON -DEARTH_BUILD_BENCH=OFF
if [[ "${CI:-}" == true ]]; then default_fuzz=60; else default_fuzz=10; fi
export EARTH_FUZZ_SECONDS="${EARTH_FUZZ_SECONDS:-$default_fuzz}"
(cd "$asan_dir" && ctest --output-on-failure -j"$(nproc)" --label-exclude soak)

# The arm64 cross build under qemu, when asked for (it takes about ten more
# minutes): EARTH_TEST_ARM64=1.
if [[ "${EARTH_TEST_ARM64:-}" == 1 ]]; then
    echo "== arm64 (emulated) =="
    "$root/scripts/test-arm64.sh"
fi
