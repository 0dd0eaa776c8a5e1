#!/bin/sh
# Builds the program for 64-bit Windows on Debian, against a static Qt built from
# Debian's source and kept in a cache outside the tree (scripts/build-qt-windows.sh,
# run first when needed), and writes
#   OUT/starodavki.exe                    the program, one file, stripped
#   OUT/Starodavki-2.0-win64-setup.exe    its installer
#   OUT/Starodavki-2.0-win64.zip          the program alone, for those who do not install
#   scripts/build-windows.sh [OUT]     default: build-windows in the source tree
# STARODAVKI_WINDOWS_TESTS=OFF leaves the tests out (the program is the same file either way).
# STARODAVKI_SIGN_COMMAND names a command that signs a program in place (scripts/release.sh sets
# it when signing): then the program, the installer and its uninstaller are signed.
# The build tree, tests included, is OUT/program; tests/windows/run.sh runs them under wine.
# Needs what build-qt-windows.sh needs, and Debian's nsis.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-build-windows}
case $out in
  /*) ;;
  *) out=$root/$out ;;
esac
build=$out/program

qt=$("$root/scripts/build-qt-windows.sh")
# Every time stamp in what is built is the commit's, unless the caller chose one.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

# Qt's toolchain file finds the Qt prefix, which lies outside MinGW's root, and
# loads ours for the compilers. Optimised for size, as Qt is: the exe is one file users download.
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING="${STARODAVKI_WINDOWS_TESTS:-ON}" \
  -DSTARODAVKI_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$qt/=/qt/" \
  -DSTARODAVKI_SIGN_COMMAND="${STARODAVKI_SIGN_COMMAND:-}"
cmake --build "$build" -j"$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -rf "$build/stage"
cmake --install "$build" --prefix "$build/stage" --strip
cp "$build/stage/bin/starodavki.exe" "$out/starodavki.exe"
if [ -n "${STARODAVKI_SIGN_COMMAND:-}" ]; then
  "$STARODAVKI_SIGN_COMMAND" "$out/starodavki.exe"
fi
(cd "$build" && cpack -G NSIS)
cp "$build/Starodavki-$version-win64-setup.exe" "$out/"
"$root/scripts/make-zip.py" "$out/Starodavki-$version-win64.zip" "$out/starodavki.exe"

"$root/tests/windows/check-imports.sh" "$out/starodavki.exe"
echo "build-windows: $out/starodavki.exe, Starodavki-$version-win64-setup.exe, Starodavki-$version-win64.zip"
