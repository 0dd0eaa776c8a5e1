#!/bin/sh
# Builds everything, with warnings as errors, and runs every test: the program's
# tests on this machine, then the plain C++ tests built for aarch64, 64-bit Windows,
# 32-bit x86 and WebAssembly (also with warnings as errors) and run under emulation (node for
# WebAssembly). STARODAVKI_CROSS_TARGETS chooses those targets (default: aarch64 windows i386 wasm32).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DBUILD_TESTING=ON -DSTARODAVKI_WARNINGS_AS_ERRORS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure
for target in ${STARODAVKI_CROSS_TARGETS-aarch64 windows i386 wasm32}; do
  tests/run-core.sh $target
done
