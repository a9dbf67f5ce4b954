#!/usr/bin/env bash
# The web page against the desktop program, side by side in one run: start-up,
# a latitude keystroke, the core-less integration (bench/web_bench.mjs). Builds
# the site and the integration for WebAssembly first.
#   bench/web.sh [build-dir] [runs]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${2:-15}
web_dir="${EARTH_WEB_DIR:-$root/build-web}"
"$root/scripts/web.sh" >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build "$web_dir/wasm" --target web_integration >/dev/null
cmake --build "$build" --target startup_front bench_window web_integration >/dev/null
(cd "$root/web/tests" && { [[ -d node_modules/playwright-core ]] || npm ci --no-audit --no-fund; })
node "$root/bench/web_bench.mjs" "$build" "$web_dir" "$runs"
