#!/bin/sh
# Builds Qt for 64-bit Windows (static, only what the program and its tests use)
# from Debian's own qt6-base source, of exactly the version of the installed host
# Qt, whose moc, rcc and uic the cross build runs.
#   scripts/build-qt-windows.sh                 build when needed, then print the Qt prefix
#   scripts/build-qt-windows.sh --print-prefix  only print where that Qt is (or would be)
# The Qt lives in a cache outside the source tree, $XDG_CACHE_HOME/starodavki/qt-windows/KEY
# (~/.cache when XDG_CACHE_HOME is unset), where KEY is a digest of everything that decides
# its contents: the Qt version, the options, the patches, this script and qt-source.sh, the toolchain file and
# the compiler's version (its Debian packages', with the Windows headers and libraries, since
# the compiler itself names only its major version). Delete that folder to build afresh.
# Needs Debian's qt6-base-dev, g++-mingw-w64-x86-64-posix, ninja-build and dpkg-dev, and the
# first time only, the package archive that the system's apt sources name.
# STARODAVKI_DEBIAN_MIRROR overrides the archive with one of your choosing (for instance a
# snapshot archive that keeps every version).
# Build output goes to the standard error; the standard output holds only the prefix.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
patches=$root/scripts/qt-windows-patches
compiler=x86_64-w64-mingw32-g++-posix

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) || {
  echo "build-qt-windows: Debian's qt6-base-dev is not installed; its version decides the source to build" >&2
  exit 1
}
upstream=${version%%[+-]*}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# Only the modules and features the program and its tests use, and its pictures' formats
# (BMP, GIF, JPEG, ICO, PNG for the style's own images). FreeType stays for the offscreen
# platform the window tests run on (a patch keeps it out of the Windows platform). Sizes are optimised and every
# function and datum has its own section, so that the program's link drops what it never
# calls. Relocatable, so that the install folder is not written into the libraries.
# Tablet events off because Debian's repack drops the wintab headers they include.
# Direct2D stays on: without it 6.4's DirectWrite font database is left out and the
# Windows plugin does not link.
options="-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
-DFEATURE_relocatable=ON
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
-DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_testlib=ON
-DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
-DFEATURE_textodfwriter=OFF -DFEATURE_pdf=OFF -DFEATURE_systemtrayicon=OFF
-DFEATURE_sessionmanager=OFF -DFEATURE_mimetype=OFF -DFEATURE_sharedmemory=OFF
-DFEATURE_systemsemaphore=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF
-DFEATURE_islamiccivilcalendar=OFF -DFEATURE_style_windows=OFF -DFEATURE_style_windowsvista=OFF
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
  cat "$0" "$root/scripts/qt-source.sh" "$toolchain"
  cat "$patches"/*.patch 2>/dev/null || true
  "$compiler" --version
  dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    mingw-w64-x86-64-dev 2>/dev/null || true
} | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-${HOME:?}/.cache}/starodavki/qt-windows/$key
prefix=$cache/qt
stamp=$prefix/starodavki-qt.stamp

if [ "${1:-}" = --print-prefix ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$stamp" ]; then
  echo "build-qt-windows: Qt $version for Windows is already in $prefix" >&2
  echo "$prefix"
  exit 0
fi

work=$cache/work
source_dir=$work/source
build_dir=$work/build
apt_dir=$work/apt
# Whatever happens, no half-made apt folder or build tree is left behind.
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM

tool=build-qt-windows
. "$root/scripts/qt-source.sh"

fetch_source
apply_patches
rm -rf "$prefix"
# The same Qt, wherever it is built: folders mapped to fixed names, resource times from the
# source package's own date.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/qtbase/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
flags="-ffunction-sections -fdata-sections -ffile-prefix-map=$source_dir/qtbase=/qtbase -ffile-prefix-map=$build_dir=/qt-build"
# shellcheck disable=SC2086 # the options are words
cmake -S "$source_dir/qtbase" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_INSTALL_PREFIX="$prefix" $options >&2
cmake --build "$build_dir" -j"$(nproc)" >&2
cmake --install "$build_dir" >&2
printf '%s\n%s\n' "$version" "$options" > "$stamp"
echo "build-qt-windows: Qt $upstream for Windows installed in $prefix" >&2
echo "$prefix"
