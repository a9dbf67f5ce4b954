#!/usr/bin/env bash
# Builds the web page into build-web/site/ (EARTH_WEB_DIR/site): the
# calculator compiled to WebAssembly with Emscripten, index.html generated from
# the window's Designer file, and the page's static files. Serve the folder
# with any static file server, e.g.
#   python3 -m http.server -d build-web/site 8080
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
web_dir="${EARTH_WEB_DIR:-$root/build-web}"

"$root/scripts/install-packages.sh"
# Emscripten's optimiser runs on node with Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

if [[ ! -f "$web_dir/wasm/build.ninja" ]]; then
    emcmake cmake -S "$root" -B "$web_dir/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$web_dir/wasm"

site="$web_dir/site"
rm -rf "$site"
mkdir -p "$site"
(cd "$root/web/generator" && npm ci --no-audit --no-fund --silent)
node "$root/web/generate_page.mjs" "$root/window/earth.ui" "$root/window/design_fonts.json" "$site"
cp "$root"/web/page/* "$site/"
cp "$web_dir/wasm/web/earth_web.js" "$web_dir/wasm/web/earth_web.wasm" "$site/"
cp "$root/data/icons/earthspin-192.png" "$root/data/icons/earthspin-512.png" \
   "$root/data/icons/earthspin.svg" "$site/"
echo "The page is in $site"
