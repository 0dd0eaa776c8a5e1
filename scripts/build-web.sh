#!/bin/sh
# Builds the program as a web page (Qt for WebAssembly), against a static Qt built from
# Debian's source with Debian's emscripten and kept in a cache outside the tree
# (scripts/build-qt-web.sh, run first when needed), and writes
#   OUT/starodavki.html    the page, which names the files below
#   OUT/loader.DIGEST.js, starodavki.DIGEST.js, starodavki.DIGEST.wasm   named by their content,
#                          so that a host may cache them for ever; the last two also as .gz and .br
#   OUT/starodavki.ico, icon-192.png, icon-512.png, starodavki.webmanifest   for browsers that
#                          install the page as an app
#   OUT/service-worker.js  keeps these files for starting with no network
#   OUT/licence-*.txt      the program's licence and those of the fonts it shows
#   scripts/build-web.sh [OUT]     default: build-web in the source tree
# Any static web server serves OUT as it is, with .wasm as application/wasm (README: the
# headers to send).
# STARODAVKI_WEB_TEST_HOOK=ON builds the browser tests' page, which lets the page's scripts
# read a shown control's text (tests/web/run.sh builds it in build-web-test).
# The build tree is OUT/program.
# Needs what build-qt-web.sh needs, and Debian's fonts-inter, fonts-liberation2, fonts-paratype,
# fonts-dejavu-core and brotli.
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

# What an earlier build published, which this one's names would not replace.
rm -f "$out"/starodavki.*.js "$out"/starodavki.*.wasm "$out"/loader.*.js "$out"/*.gz "$out"/*.br
digested() {
  digest=$(sha256sum "$build/$1.$2" | cut -c1-16)
  cp "$build/$1.$2" "$out/$1.$digest.$2"
  echo "$1.$digest.$2"
}
loader=$(digested loader js)
js=$(digested starodavki js)
wasm=$(digested starodavki wasm)
# The .wasm's size lets the page show its download's progress when it comes compressed.
sed -e "s/\"starodavki\.js\"/\"$js\"/; s/\"loader\.js\"/\"$loader\"/" \
  -e "s/data-wasm=\"\"/data-wasm=\"$wasm\"/; s/data-wasm-size=\"\"/data-wasm-size=\"$(stat -c %s "$out/$wasm")\"/" \
  -e 's/data-service-worker=""/data-service-worker="service-worker.js"/' \
  "$build/starodavki.html" > "$out/starodavki.html"
for file in starodavki.ico icon-192.png icon-512.png starodavki.webmanifest; do
  cp "$build/$file" "$out/$file"
done
# The worker's cache is named by the digest of every file it keeps, the page among them,
# and of the worker's own code.
files="starodavki.html $loader $js $wasm starodavki.ico icon-192.png icon-512.png starodavki.webmanifest"
version=$( (cd "$out" && cat $files) | cat - "$build/service-worker.js" | sha256sum | cut -c1-16)
{
  echo "'use strict';"
  printf "const version = '%s';\n" "$version"
  printf "const files = ['%s'];\n" "$(echo $files | sed "s/ /', '/g")"
  cat "$build/service-worker.js"
} > "$out/service-worker.js"
# Copies for hosts that send precompressed files, with no name or time in them; brotli's
# best takes half a minute, gzip's a second, so they run side by side.
compressing=""
for file in "$js" "$wasm"; do
  brotli -q 11 -c "$out/$file" > "$out/$file.br" &
  compressing="$compressing $!"
  gzip -9 -n -c "$out/$file" > "$out/$file.gz"
done
for job in $compressing; do
  wait "$job"
done
# The licences of the faces embedded (toolkit/CMakeLists.txt) and of the two Qt's web
# platform brings (DejaVu Sans and Bitstream Vera, whose terms Debian's DejaVu copyright
# file gives too), beside the program's own.
for package in fonts-inter fonts-liberation2 fonts-paratype fonts-dejavu-core; do
  cp "/usr/share/doc/$package/copyright" "$out/licence-$package.txt"
done
cp "$root/LICENSE" "$out/licence-starodavki.txt"
echo "build-web: $out/starodavki.html"
