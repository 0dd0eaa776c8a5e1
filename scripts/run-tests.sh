#!/bin/sh
# Builds everything, with warnings as errors, and runs every test: the program's
# tests on this machine, then the core's tests built for aarch64 and run under emulation.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DBUILD_TESTING=ON -DSTARODAVKI_WARNINGS_AS_ERRORS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure
tests/run-core-aarch64.sh build-aarch64
tests/run-core-windows.sh build-windows
tests/run-core-i386.sh build-i386
