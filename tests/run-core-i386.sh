#!/bin/sh
# Builds the numeric core and its tests with clang for 32-bit x86, where size_t
# is 32 bits wide, and runs them under qemu.
#   tests/run-core-i386.sh [BUILD_DIR]     default: build-i386 in the source tree
# Needs Debian's clang, libc6-dev-i386, lib32stdc++-12-dev, qemu-user and googletest.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-i386}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac
cmake -S "$root" -B "$build" -DSTARODAVKI_CORE_ONLY=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/i386-linux-clang.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2
ctest --test-dir "$build" --output-on-failure
