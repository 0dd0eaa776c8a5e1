#!/bin/sh
# Installs what building, running and testing need on Debian 12, skipping what is there.
set -eu
packages="g++ cmake make qt6-base-dev libgl-dev fonts-dejavu-core fonts-dejavu-extra
googletest libgtest-dev g++-aarch64-linux-gnu qemu-user"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
