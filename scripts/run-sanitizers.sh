#!/bin/sh
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer
# in a tree of its own and runs all the tests there, LeakSanitizer on.
#   scripts/run-sanitizers.sh [BUILD_DIR]     default: build-asan in the source tree
# Leaks that belong to Qt or the font libraries are listed in tests/lsan.supp.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-asan}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# -O1 keeps the stacks readable and the build short; Debug adds -g.
cmake -S "$root" -B "$build" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1 $sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize"
cmake --build "$build" -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1 \
LSAN_OPTIONS=suppressions=$root/tests/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build" --output-on-failure
