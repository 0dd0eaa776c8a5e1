#!/bin/sh
# Start-up of the web page in Debian's headless Chromium, each figure beside what it is
# measured against in the same run (bench/web-startup.js says how):
#   cold       against a one-label Qt Widgets page built on the same Qt (bench/minimal's
#              minimal-label, in build-web-bench): at most 1.3 times; the .wasm at most
#              5 MiB gzipped
#   again      a second visit in a new browser session on the same profile against a first
#              visit: at most 0.8 times
#   10 Mbit/s  a first visit with brotli served: at most 4.5 s to the main window drawn
#   bench/web-startup.sh [PAGE_FOLDER]    default: build-web, built if missing
# RUNS, SECOND_RUNS, SLOW_RUNS and USE_MS change the number of runs and the time of use
# before the browser is closed (11, 5, 3 and 5000). Takes about three minutes.
# Needs what scripts/build-web.sh and tests/web/run.sh need.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
page=${1:-$root/build-web}
label=${BENCH_BUILD:-$root/build-web-bench}

[ -f "$page/starodavki.html" ] || "$root/scripts/build-web.sh" "$page" >&2
qt=$("$root/scripts/build-qt-web.sh")
eval "$("$root/scripts/build-qt-web.sh" --env)"
cmake -S "$here/minimal" -B "$label" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$label" --target minimal-label >/dev/null
# The same page and loader as the program's, around the one label.
sed 's/starodavki\.js/minimal-label.js/; s/<link rel="icon"[^>]*>//' "$root/app/web/starodavki.html" > "$label/minimal-label.html"
cp "$root/app/web/loader.js" "$label/loader.js"
(cd "$root/tests/web" && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund >&2; })
node "$here/web-startup.js" "$page" "$label"
