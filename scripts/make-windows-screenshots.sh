#!/bin/bash
# Takes a picture of each of the program's fourteen windows as the Windows build
# shows them under wine to a Russian user, to compare with the layout, then of
# each page of its installer and uninstaller.
#   scripts/make-windows-screenshots.sh [OUT]     default: build-windows
# Reads OUT/starodavki.exe and the installer (scripts/build-windows.sh) and writes OUT/screenshots/.
# STARODAVKI_WINE_DPI=120|144|192 shows the windows at 125, 150 or 200 % instead (the
# prefix's LogPixels) and writes them, without the installer, to OUT/screenshots-DPI/.
# Needs what tests/windows/wine-session.sh needs, and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-build-windows}
case $out in
  /*) ;;
  *) out=$root/$out ;;
esac
dpi=${STARODAVKI_WINE_DPI:-}
shots=$out/screenshots${dpi:+-$dpi}
[ -z "$dpi" ] || screen_size=2560x1600 # room for every window at 200 %
mkdir -p "$shots"
. "$root/tests/windows/wine-session.sh"
if [ -n "$dpi" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
fi

# The client area of a window, as the program drew it.
shoot() {
  sleep 0.7
  import -window "$1" "$shots/$2.png"
  echo "$shots/$2.png: $(client_size "$1")"
}

start_program "$out/starodavki.exe"
main=$(window "Стародавки 2.0")
shoot "$main" main

# Opens the menu bar's menu number $1 (from 0) and chooses its item number $2 (from 0),
# which opens the window captioned $3; pictures it as $4 and closes it.
from_menu() {
  activate "$main"
  xdotool mousemove --window "$main" 15 10 click 1
  sleep 0.3
  # Moving to another menu by the keyboard marks its first item already.
  local keys=() downs=$(($2 + 1))
  for _ in $(seq "$1"); do keys+=(Right); downs=$2; done
  for _ in $(seq "$downs"); do keys+=(Down); done
  xdotool key --delay 200 "${keys[@]}" Return
  local id
  id=$(window "$3")
  shoot "$id" "$4"
  close_window "$id"
  wait_gone "$3"
}

from_menu 0 0 "Пядевые меры" length
from_menu 0 1 "Меры веса" weight
from_menu 0 2 "Меры объема" volume
from_menu 0 3 "Меры времени" time
from_menu 0 4 "Деньги русскiя" money
from_menu 0 5 "Другiя меры" other
from_menu 1 0 "Пядевыя меры" span-reference
from_menu 1 1 "Меры веса" weight-reference
from_menu 1 2 "Меры объема" volume-reference
from_menu 1 3 "Меры времени" time-reference
from_menu 1 5 "Древнерусская азбука" alphabet
from_menu 2 0 "Письмо разработчику" contact
from_menu 2 1 "О переводчике" about
close_program "$main"

[ -z "$dpi" ] || exit 0

# The installer's pages and the uninstaller's, each as it stands once shown. The
# pages are turned by their default buttons (Return), as clicks cannot be placed
# reliably under wine; the install is for the user alone, the mode offered first.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/program/CMakeCache.txt")

# Pictures the wizard's page, then presses its default button.
page() {
  activate "$wizard"
  shoot "$wizard" "$1"
  xdotool key Return
  sleep "${2:-1}"
}

start_program "$out/Starodavki-$version-win64-setup.exe"
# The caption carries each page's subcaption after the program's name.
wizard=$(window "Установка Стародавки.*")
page installer-1-welcome
page installer-2-licence
page installer-3-for-whom
# The progress page stays, finished, until its button is pressed.
page installer-4-folder 5
page installer-5-progress
page installer-6-finish
# The finish page starts the program, as its ticked box says.
started=$(window "Стародавки 2.0")
close_window "$started"
wait_gone "Стародавки 2.0"

local_app_data=$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
wine "$local_app_data\\Programs\\Стародавки\\Uninstall.exe" >/dev/null 2>&1
wizard=$(window "Удаление Стародавки.*")
page uninstaller-1-confirm 3
page uninstaller-2-progress
page uninstaller-3-finish
wait_gone "Удаление Стародавки.*"
