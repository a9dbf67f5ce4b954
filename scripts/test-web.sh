#!/usr/bin/env bash
# The web page's tests: builds the desktop build whose window the page is held
# against (scripts/build.sh) and the site (scripts/web.sh), installs the pinned
# browser drivers (web/tests/package-lock.json), then runs
#  - the node-level tests of the WebAssembly module (web/tests/core.test.mjs),
#  - the page in chromium, firefox-esr and WebKitGTK (web/tests/browser.mjs):
#    its texts against the desktop's (page.test.mjs), the six screen sizes
#    (devices.test.mjs), axe-core (axe.test.mjs), reload, Back, Forward and an
#    offline reload (loads.test.mjs); EARTH_ENGINES=chromium,firefox,webkit
#    picks the engines,
#  - the guide and the chart in the page (guide.test.mjs), its back-forward
#    cache, announcements and exit (behaviour.test.mjs), in chromium,
#  - the page generator on Designer files it must refuse (web/generator/).
# The test files run three at a time, each with one browser per engine.
# scripts/test.sh runs this too.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="${EARTH_BUILD_DIR:-$root/build}"
web_dir="${EARTH_WEB_DIR:-$root/build-web}"

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh"
"$root/scripts/web.sh"

cd "$root/web/tests"
if [[ ! -d node_modules/playwright-core ]] || ! npm ls --silent >/dev/null 2>&1; then
    # The browsers are Debian's: no driver downloads one of its own.
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
fi
export EARTH_WEB_SITE="$web_dir/site" EARTH_TEST_TOOLS="$build_dir/tests"
node --test --test-reporter=spec --test-concurrency=3 core.test.mjs page.test.mjs devices.test.mjs \
    axe.test.mjs loads.test.mjs guide.test.mjs behaviour.test.mjs ../generator/generator.test.mjs
