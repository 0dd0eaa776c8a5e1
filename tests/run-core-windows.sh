#!/bin/sh
# Builds the plain C++ libraries (the core, the page texts) and their tests for 64-bit Windows with MinGW-w64 and
# runs them under wine, headless, in a wine prefix made for the run and removed after.
#   tests/run-core-windows.sh [BUILD_DIR]     default: build-windows in the source tree
# Needs Debian's g++-mingw-w64-x86-64-posix, wine, wine64 and googletest.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-windows}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac
cmake -S "$root" -B "$build" -DSTARODAVKI_CORE_ONLY=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2

WINEPREFIX=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
# No display, no debug chatter, and no offer to install Mono or Gecko: nothing may wait for a click.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
ctest --test-dir "$build" --output-on-failure
