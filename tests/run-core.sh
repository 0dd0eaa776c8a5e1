#!/bin/sh
# Builds the plain C++ libraries (the numeric core, the page texts) and their tests for another
# target, with warnings as errors, and runs the tests there under emulation:
#   aarch64   64-bit ARM, g++, under qemu: the results must not depend on the x87 unit
#   windows   64-bit Windows, MinGW-w64, under wine, headless, in a wine prefix made for the run
#   i386      32-bit x86, clang -m32, under qemu: size_t is 32 bits wide
#   wasm32    WebAssembly, emscripten, under node: long is 32 bits wide, long double a software binary128
#   tests/run-core.sh TARGET [BUILD_DIR]     default: build-core-TARGET in the source tree
# Needs Debian's googletest and, for aarch64: g++-aarch64-linux-gnu, qemu-user; for windows:
# g++-mingw-w64-x86-64-posix, wine, wine64; for i386: clang, libc6-dev-i386, lib32stdc++-12-dev, qemu-user;
# for wasm32: emscripten.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?"usage: tests/run-core.sh aarch64|windows|i386|wasm32 [BUILD_DIR]"}
case $target in
  aarch64) toolchain=aarch64-linux-gnu ;;
  windows) toolchain=mingw-w64-x86_64 ;;
  i386) toolchain=i386-linux-clang ;;
  # Debian's emscripten optimises its JavaScript with Debian's acorn, from the system's node modules.
  wasm32) toolchain=wasm32-emscripten; NODE_PATH=/usr/share/nodejs; export NODE_PATH ;;
  *) echo "run-core: unknown target $target (aarch64, windows, i386 or wasm32)" >&2; exit 2 ;;
esac
build=${2:-build-core-$target}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac
cmake -S "$root" -B "$build" -DSTARODAVKI_CORE_ONLY=ON -DSTARODAVKI_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2

if [ "$target" = windows ]; then
  WINEPREFIX=$(mktemp -d)
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
  # No display, no debug chatter, and no offer to install Mono or Gecko: nothing may wait for a click.
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY
fi
ctest --test-dir "$build" --output-on-failure
