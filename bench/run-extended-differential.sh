#!/bin/bash
# Long differential run of the extended value type against the x87 long double
# (x86 only): builds bench/extended_differential.cpp with the core's sources and
# runs CASES random cases per operation (a quarter of them for decimal reading).
#   bench/run-extended-differential.sh [CASES] [SEED]     default: 2000000 cases
# Exits non-zero when any result differs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${BENCH_BUILD:-$root/build-bench}/extended_differential
mkdir -p "$(dirname "$out")"
g++ -std=c++20 -O2 -Wall -Wextra -I"$root" \
  "$here/extended_differential.cpp" "$root/conversion/core/Extended.cpp" "$root/conversion/core/BigUnsigned.cpp" \
  -o "$out"
"$out" "$@"
