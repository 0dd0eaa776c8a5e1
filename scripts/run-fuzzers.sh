#!/bin/sh
# Builds the libFuzzer targets with clang and runs them for a while from the
# seed inputs in fuzz/corpus/<target>/. Inputs up to 64 KiB, so that texts with
# more significant digits than the reader keeps are reached.
#   scripts/run-fuzzers.sh [SECONDS_PER_TARGET] [BUILD_DIR]   default: 60, build-fuzz
# A finding fails the script, which then shows that target's log; the input is saved in the build directory.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-build-fuzz}
case $build in
  /*) ;;
  *) build=$root/$build ;;
esac
targets="fuzz_number_text fuzz_conversion_page"
# Debug keeps the core's assertions on; the targets themselves compile at -O1.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DSTARODAVKI_CORE_ONLY=ON -DSTARODAVKI_FUZZ=ON \
  -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Debug -DSTARODAVKI_WARNINGS_AS_ERRORS=ON
# shellcheck disable=SC2086
cmake --build "$build" -j"$(nproc)" --target $targets
# The targets run side by side, one core each; each one's output goes to its log.
set --
for target in $targets; do
  # New inputs go to the build tree; the seeds in the repository stay as they are.
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/$target" -max_len=65536 -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$build/corpus/$target" "$root/fuzz/corpus/$target" \
    > "$build/$target.log" 2>&1 &
  set -- "$@" $!
done
failed=0
for target in $targets; do
  pid=$1
  shift
  if wait "$pid"; then
    echo "$target: $(grep '^Done' "$build/$target.log")"
  else
    failed=1
    echo "$target found a fault:"
    cat "$build/$target.log"
  fi
done
exit $failed
