#!/bin/sh
# Builds Qt for 64-bit Windows (static, only what the program and its tests use)
# from Debian's own qt6-base source, of exactly the version of the installed host
# Qt, whose moc, rcc and uic the cross build runs.
#   scripts/build-qt-windows.sh [OUT]     default: build-windows in the source tree
# Installs into OUT/qt; the source and build trees are OUT/qt-source and OUT/qt-build.
# Does nothing when OUT/qt is complete for the same version, options and patches.
# Needs Debian's qt6-base-dev, g++-mingw-w64-x86-64-posix, ninja-build and dpkg-dev,
# and the package archive (deb-src) over the network, the first time only.
# STARODAVKI_DEBIAN_MIRROR overrides the archive (for instance a snapshot.debian.org URL).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-build-windows}
case $out in
  /*) ;;
  *) out=$root/$out ;;
esac
prefix=$out/qt
source_dir=$out/qt-source
build_dir=$out/qt-build
patches=$root/scripts/qt-windows-patches

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) || {
  echo "build-qt-windows: Debian's qt6-base-dev is not installed; its version decides the source to build" >&2
  exit 1
}
upstream=${version%%[+-]*}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# Only the modules the program and its tests link; tablet events off because Debian's
# repack drops the wintab headers they include. Direct2D stays on: without it 6.4's
# DirectWrite font database is left out and the Windows plugin does not link.
options="-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
-DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_testlib=ON"
stamp_text=$(printf '%s\n%s\n' "$version" "$options"; cat "$patches"/*.patch 2>/dev/null || true)
stamp=$prefix/starodavki-qt.stamp
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then
  echo "build-qt-windows: Qt $version for Windows is already in $prefix"
  exit 0
fi

# The source, fetched through a private apt configuration: the system's sources stay as they are.
# apt checks the files against the archive's signed index, dpkg-source against the .dsc.
fetch_source() {
  mirror=${STARODAVKI_DEBIAN_MIRROR:-http://deb.debian.org/debian}
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  apt_dir=$out/qt-apt
  rm -rf "$apt_dir" "$source_dir"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$source_dir"
  {
    echo "deb-src [signed-by=$keyring] $mirror bookworm main"
    echo "deb-src [signed-by=$keyring] $mirror bookworm-updates main"
    echo "deb-src [signed-by=$keyring] ${mirror%/debian}/debian-security bookworm-security main"
  } > "$apt_dir/sources.list"
  set -- -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
    -o Dir::State::Status=/var/lib/dpkg/status -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)"
  apt-get "$@" -qq update
  if ! (cd "$source_dir" && apt-get "$@" -qq source --download-only "qt6-base=$version"); then
    echo "build-qt-windows: the archive does not offer qt6-base $version, the installed host Qt's version;" >&2
    echo "  set STARODAVKI_DEBIAN_MIRROR to an archive that has it (snapshot.debian.org keeps every version)" >&2
    exit 1
  fi
  (cd "$source_dir" && dpkg-source -x qt6-base_"${version#*:}".dsc qtbase)
  rm -rf "$apt_dir"
}

apply_patches() {
  for patch in "$patches"/*.patch; do
    [ -e "$patch" ] || continue
    echo "build-qt-windows: applying $(basename "$patch")"
    patch -d "$source_dir/qtbase" -p1 --forward --batch < "$patch"
  done
}

fetch_source
apply_patches
rm -rf "$build_dir" "$prefix"
# shellcheck disable=SC2086 # the options are words
cmake -S "$source_dir/qtbase" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" $options
cmake --build "$build_dir" -j"$(nproc)"
cmake --install "$build_dir"
printf '%s\n' "$stamp_text" > "$stamp"
echo "build-qt-windows: Qt $upstream for Windows installed in $prefix"
