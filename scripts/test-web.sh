#!/usr/bin/env bash
# The web page's tests: builds the desktop build whose window the page is held
# against (scripts/build.sh) and the site (scripts/web.sh), installs the pinned
# playwright-core, then runs
#  - the node-level tests of the WebAssembly module (web/tests/core.test.mjs),
#  - the page in Debian's chromium (web/tests/page.test.mjs), with its guide and chart
#    (web/tests/guide.test.mjs),
#  - its reloads, Back, the back-forward cache, announcements and exit (web/tests/behaviour.test.mjs),
#  - the page generator on Designer files it must refuse (web/generator/).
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
    npm ci --no-audit --no-fund
fi
export EARTH_WEB_SITE="$web_dir/site" EARTH_TEST_TOOLS="$build_dir/tests"
node --test --test-reporter=spec core.test.mjs page.test.mjs guide.test.mjs behaviour.test.mjs ../generator/generator.test.mjs
