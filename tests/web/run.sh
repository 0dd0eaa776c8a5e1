#!/bin/sh
# The browser tests: builds the test page into build-web-test (scripts/build-web.sh with the
# hook that reads shown controls), installs the pinned playwright-core and puppeteer-core from
# package-lock.json and runs, against the page served from 127.0.0.1,
#   page.test.js, offline.test.js (a slow line, the app, no network) and a11y.test.js (what a
#                      screen reader hears) in Debian's Chromium, headless, driven by playwright-core;
#   keyboard.test.js   by keyboard alone, in Debian's Chromium, headless, and in Debian's
#                      Firefox ESR in a real window on a private X display (xvfb-run): headless,
#                      it has no WebGL. Both driven by puppeteer-core;
#   listen.py          Orca hearing the page in a Chromium window, then a Firefox one.
#   tests/web/run.sh              build, then test
#   tests/web/run.sh --no-build   test the page already in build-web-test
# Needs what scripts/build-web.sh needs, and Debian's chromium, firefox-esr, xvfb, nodejs and npm.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${1:-}" != --no-build ]; then
  STARODAVKI_WEB_TEST_HOOK=ON "$root/scripts/build-web.sh" "$root/build-web-test"
fi
cd "$root/tests/web"
pinned() {
  node -e "require('$1')" 2>/dev/null \
    && [ "$(node -p "require('$1/package.json').version")" = \
         "$(node -p "require('./package-lock.json').packages['node_modules/$1'].version")" ]
}
if ! pinned playwright-core || ! pinned puppeteer-core; then
  npm ci --no-audit --no-fund
fi
export STARODAVKI_WEB_PAGE="$root/build-web-test"
# One file after the other: the page's timing checks get the machine to themselves.
node --test --test-concurrency=1 page.test.js offline.test.js a11y.test.js
STARODAVKI_WEB_BROWSER=chromium node --test keyboard.test.js
STARODAVKI_WEB_BROWSER=firefox xvfb-run -a -s '-screen 0 1280x1024x24' node --test keyboard.test.js
# Orca hears the page in a Chromium window, then a Firefox one (skipped where Orca is missing
# or another of the same user runs): tests/web/listen.py. Its work goes to build-web-listening,
# not into the page's folder, which the offline checks copy whole.
/usr/bin/python3 listen.py "$root/build-web-test" "$root/build-web-listening" || [ $? -eq 77 ]
