#!/bin/sh
# Start-up of the web page beside a one-label Qt Widgets page built on the same Qt (bench/
# minimal's minimal-label, in build-web-bench), in Debian's headless Chromium: the time from
# navigation to the window drawn, median of RUNS runs (default 11), the gzipped download
# of each, and the ratios to the targets (1.3 times the one-label page's time; the .wasm
# at most 6 MiB gzipped).
#   bench/web-startup.sh [PAGE_FOLDER]    default: build-web, built if missing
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
