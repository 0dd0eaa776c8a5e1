#!/bin/sh
# Installs on Debian 12 what is missing, skipping what is there.
#   scripts/setup-debian.sh        what building and running the program need
#   scripts/setup-debian.sh test   that, and what the tests, checks and cross runs need
set -eu
packages="g++ cmake make qt6-base-dev qt6-translations-l10n libgl-dev
fonts-dejavu-core fonts-dejavu-extra fonts-inter fonts-liberation2 fonts-paratype"
if [ "${1:-}" = test ]; then
  packages="$packages
googletest libgtest-dev
g++-aarch64-linux-gnu qemu-user
dpkg-dev lintian appstream desktop-file-utils
g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
clang libclang-rt-14-dev libc6-dev-i386 lib32stdc++-12-dev"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
