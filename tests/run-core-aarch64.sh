#!/bin/sh
# Builds the numeric core, the page texts and their tests for aarch64 and runs them under qemu,
# to show that the results do not depend on the x87 unit.
#   tests/run-core-aarch64.sh [BUILD_DIR]     default: build-aarch64 in the source tree
# Needs Debian's g++-aarch64-linux-gnu, qemu-user and googletest.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-aarch64}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac
cmake -S "$root" -B "$build" -DSTARODAVKI_CORE_ONLY=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j2
ctest --test-dir "$build" --output-on-failure
