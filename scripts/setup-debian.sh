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
clang libclang-rt-14-dev libc6-dev-i386 lib32stdc++-12-dev
ninja-build nsis xvfb openbox x11-utils xdotool xclip fonts-wine locales libxcb1-dev
ccache diffoscope-minimal
orca speech-dispatcher espeak-ng at-spi2-core python3-pyatspi dbus-daemon x11-xserver-utils
osslsigncode 7zip gpg gpg-agent gpgv openssl
emscripten brotli chromium firefox-esr nodejs"
  # The web page's tests take playwright-core through npm, which a node not Debian's own
  # (NodeSource's) brings along and conflicts with.
  command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
if [ -n "$missing" ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
# The Windows program is checked under wine as a Russian user, whose locale wine takes from the system's.
# Enabled in locale.gen, so that a later locale-gen keeps it.
if [ "${1:-}" = test ] && ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  if grep -q '^# *ru_RU.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen
fi
