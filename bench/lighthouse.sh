#!/usr/bin/env bash
# Lighthouse's mobile preset on the web page in Debian's chromium: performance,
# total blocking time, largest contentful paint (bench/lighthouse.mjs). A
# benchmark, not a test: the figures depend on the machine. Builds the site
# first and installs the pinned lighthouse (bench/package-lock.json).
#   bench/lighthouse.sh [runs] [plain|gzip]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
web_dir="${EARTH_WEB_DIR:-$root/build-web}"
"$root/scripts/web.sh" >/dev/null
(cd "$root/bench" && { [[ -d node_modules/lighthouse ]] && npm ls --silent >/dev/null 2>&1 || npm ci --no-audit --no-fund; })
export CHROME_PATH="${CHROME_PATH:-/usr/bin/chromium}"
node "$root/bench/lighthouse.mjs" "$web_dir/site" "${1:-5}" "${2:-plain}"
