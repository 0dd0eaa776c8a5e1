#!/bin/sh
# Builds Qt for WebAssembly (static, only what the program uses) from Debian's own qt6-base
# source, of exactly the version of the installed host Qt, whose moc, rcc and uic the cross
# build runs, with Debian's emscripten.
#   scripts/build-qt-web.sh                 build when needed, then print the Qt prefix
#   scripts/build-qt-web.sh --print-prefix  only print where that Qt is (or would be)
#   scripts/build-qt-web.sh --env           print the environment the web build needs (sh syntax)
# The Qt lives in a cache outside the source tree, $XDG_CACHE_HOME/starodavki/qt-web/KEY
# (~/.cache when XDG_CACHE_HOME is unset), where KEY is a digest of everything that decides
# its contents: the Qt version, the options, the patches, this script and qt-source.sh, and
# the exact Debian versions of emscripten, clang, lld, binaryen and node (one patch reads
# emscripten's internal Asyncify state, which only its exact version pins). Delete that
# folder to build afresh.
# Needs Debian's qt6-base-dev, emscripten, ninja-build and dpkg-dev, and the first time only,
# the package archive that the system's apt sources name (STARODAVKI_DEBIAN_MIRROR overrides
# it, as for scripts/build-qt-windows.sh).
# Build output goes to the standard error; the standard output holds only the prefix.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
patches=$root/scripts/qt-web-patches

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) || {
  echo "build-qt-web: Debian's qt6-base-dev is not installed; its version decides the source to build" >&2
  exit 1
}
upstream=${version%%[+-]*}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# Only the modules and features the program uses, and its pictures' formats (BMP, GIF, JPEG,
# PNG for the style's own images). OpenGL stays: 6.4's web platform draws through WebGL; so
# do MIME types, which its drag and drop needs.
# Asyncify, so that QDialog::exec and QMessageBox::exec run nested event loops as on the
# desktop. Sizes are optimised: the page is downloaded at every visit.
options="-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
-DFEATURE_optimize_size=ON -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF
-DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
-DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
-DFEATURE_textodfwriter=OFF -DFEATURE_pdf=OFF -DFEATURE_systemtrayicon=OFF
-DFEATURE_sessionmanager=OFF -DFEATURE_sharedmemory=OFF
-DFEATURE_systemsemaphore=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF
-DFEATURE_islamiccivilcalendar=OFF
-DFEATURE_calendarwidget=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
-DFEATURE_filedialog=OFF -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
-DFEATURE_toolbox=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_splashscreen=OFF
-DFEATURE_commandlinkbutton=OFF -DFEATURE_columnview=OFF -DFEATURE_keysequenceedit=OFF
-DFEATURE_undoview=OFF -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF
-DFEATURE_inputdialog=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_graphicsview=OFF
-DFEATURE_textbrowser=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_datawidgetmapper=OFF
-DFEATURE_tablewidget=OFF -DFEATURE_treewidget=OFF -DFEATURE_fontcombobox=OFF"
key=$( {
  printf '%s\n%s\n' "$version" "$options"
  cat "$0" "$root/scripts/qt-source.sh"
  cat "$patches"/*.patch 2>/dev/null || true
  dpkg-query -W -f='${Package} ${Version}\n' emscripten clang-14 lld-14 binaryen nodejs 2>/dev/null || true
} | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-${HOME:?}/.cache}/starodavki/qt-web/$key
prefix=$cache/qt
stamp=$prefix/starodavki-qt.stamp
# Qt's configuration looks for an emscripten SDK's layout: $EMSDK/.emscripten naming the
# root below it, and the root's emcc. This folder of links gives Debian's emscripten that
# layout; the installed Qt's toolchain file names it, so it lives beside that Qt.
emsdk=$cache/emsdk

print_env() {
  # Debian's emscripten links at -O1 and above with its JavaScript optimiser, which needs
  # Debian's acorn from the system's node modules.
  echo "EMSDK='$emsdk'; export EMSDK"
  echo "NODE_PATH='/usr/share/nodejs'; export NODE_PATH"
}

case ${1:-} in
  --print-prefix) echo "$prefix"; exit 0 ;;
  --env) print_env; exit 0 ;;
esac
eval "$(print_env)"
if [ -f "$stamp" ]; then
  echo "build-qt-web: Qt $version for WebAssembly is already in $prefix" >&2
  echo "$prefix"
  exit 0
fi

make_emsdk() {
  rm -rf "$emsdk"
  mkdir -p "$emsdk/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$emsdk/.emscripten"
  for entry in /usr/share/emscripten/*; do
    ln -s "$entry" "$emsdk/upstream/emscripten/$(basename "$entry")"
  done
  for tool in emcc em++ emar emranlib em-config emcmake emmake; do
    ln -s "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
  done
}

work=$cache/work
source_dir=$work/source
build_dir=$work/build
apt_dir=$work/apt
# Whatever happens, no half-made apt folder or build tree is left behind.
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

tool=build-qt-web
. "$root/scripts/qt-source.sh"

fetch_source
apply_patches
make_emsdk
rm -rf "$prefix"
# The same Qt, wherever it is built: folders mapped to fixed names, resource times from the
# source package's own date.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/qtbase/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
flags="-ffile-prefix-map=$source_dir/qtbase=/qtbase -ffile-prefix-map=$build_dir=/qt-build"
# shellcheck disable=SC2086 # the options are words
cmake -S "$source_dir/qtbase" -B "$build_dir" -G Ninja \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_INSTALL_PREFIX="$prefix" $options >&2
cmake --build "$build_dir" -j"${STARODAVKI_QT_JOBS:-$(nproc)}" >&2
cmake --install "$build_dir" >&2
printf '%s\n%s\n' "$version" "$options" > "$stamp"
echo "build-qt-web: Qt $upstream for WebAssembly installed in $prefix" >&2
echo "$prefix"
