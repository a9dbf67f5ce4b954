#!/usr/bin/env bash
# Builds the web page into build-web/site/ (EARTH_WEB_DIR/site): CMake's
# "site" target in the Emscripten build in build-web/wasm/ compiles the
# calculator to WebAssembly, generates index.html from the window's Designer
# file and copies the page's static files. Serve the folder with any static
# file server, e.g.
#   python3 -m http.server -d build-web/site 8080
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
web_dir="${EARTH_WEB_DIR:-$root/build-web}"

"$root/scripts/install-packages.sh"

# Emscripten's optimiser runs on node with Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$web_dir/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DEARTH_WEB_SITE_DIR="$web_dir/site"
cmake --build "$web_dir/wasm" --target site
echo "The page is in $web_dir/site"
