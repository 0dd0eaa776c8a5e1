#!/bin/sh
# Builds the program as a web page (Qt for WebAssembly), against a static Qt built from
# Debian's source with Debian's emscripten and kept in a cache outside the tree
# (scripts/build-qt-web.sh, run first when needed), and writes
#   OUT/starodavki.html, loader.js, starodavki.js, starodavki.wasm, starodavki.ico   the page
#   OUT/licence-*.txt      the program's licence and those of the fonts it shows
#   scripts/build-web.sh [OUT]     default: build-web in the source tree
# Any static web server serves OUT as it is, with .wasm as application/wasm.
# STARODAVKI_WEB_TEST_HOOK=ON builds the browser tests' page, which lets the page's scripts
# read a shown control's text (tests/web/run.sh builds it in build-web-test).
# The build tree is OUT/program.
# Needs what build-qt-web.sh needs, and Debian's fonts-inter, fonts-liberation2, fonts-paratype
# and fonts-dejavu-core.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-build-web}
case $out in
  /*) ;;
  *) out=$root/$out ;;
esac
build=$out/program

qt=$("$root/scripts/build-qt-web.sh")
eval "$("$root/scripts/build-qt-web.sh" --env)"
# Every time stamp in what is built is the commit's, unless the caller chose one.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH

# A build tree made against another Qt (another key) starts afresh: CMake keeps the
# toolchain it first read.
if [ "$(cat "$build/starodavki-qt-prefix" 2>/dev/null)" != "$qt" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$qt" > "$build/starodavki-qt-prefix"
fi
# Qt's toolchain file loads emscripten's. Optimised for size, as Qt is: the page is
# downloaded at every visit.
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DSTARODAVKI_WARNINGS_AS_ERRORS=ON \
  -DSTARODAVKI_WEB_TEST_HOOK="${STARODAVKI_WEB_TEST_HOOK:-OFF}" \
  -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$qt/=/qt/"
cmake --build "$build" -j"$(nproc)"

for file in starodavki.html loader.js starodavki.js starodavki.wasm starodavki.ico; do
  cp "$build/$file" "$out/$file"
done
# The licences of the faces embedded (toolkit/CMakeLists.txt) and of the two Qt's web
# platform brings (DejaVu Sans and Bitstream Vera, whose terms Debian's DejaVu copyright
# file gives too), beside the program's own.
for package in fonts-inter fonts-liberation2 fonts-paratype fonts-dejavu-core; do
  cp "/usr/share/doc/$package/copyright" "$out/licence-$package.txt"
done
cp "$root/LICENSE" "$out/licence-starodavki.txt"
echo "build-web: $out/starodavki.html"
