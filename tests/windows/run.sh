#!/bin/bash
# Checks the Windows build under wine, on a private X screen, in a wine prefix
# made for the run and removed after:
#   1. every test of the build (ctest: the core, the page texts, the windows on
#      Qt's offscreen platform);
#   2. the program as a Russian user meets it (a smoke test of the real exe);
#   3. its installer: a silent install, the shortcut and the Apps & Features entry,
#      the installed program, a silent uninstall that leaves nothing behind.
#   tests/windows/run.sh [OUT]     default: build-windows, as scripts/build-windows.sh leaves it
# Needs what tests/windows/wine-session.sh needs, and xclip (scripts/setup-debian.sh test
# provides them all).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-build-windows}
case $out in
  /*) ;;
  *) out=$root/$out ;;
esac
build=$out/program
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

. "$root/tests/windows/wine-session.sh"
step() { echo "== $*"; }

step "the build's tests under wine"
# Qt's offscreen platform reads its fonts from one folder: the faces the tests expect
# (wine hands QT_ variables to Windows programs only under a WINE prefix).
mkdir "$scratch/fonts"
find /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/liberation2 /usr/share/fonts/opentype/inter \
  /usr/share/fonts/truetype/paratype /usr/share/wine/fonts/tahoma.ttf -maxdepth 1 \
  \( -name '*.ttf' -o -name '*.otf' \) -exec ln -s {} "$scratch/fonts/" \; 2>/dev/null || true
WINEQT_QPA_FONTDIR=$scratch/fonts ctest --test-dir "$build" --output-on-failure --timeout 300

# --- the real program ---------------------------------------------------------
# Clicks at a point of a tab page of the length window (pages start 4 right of
# and 26 below the client area's corner).
click_page() {
  xdotool mousemove --window "$length" $(($1 + 4)) $(($2 + 26)) click 1
  sleep 0.3
}

# Replaces a box's text: select all, then type or paste.
type_into() {
  click_page "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 50 "$3"
}
paste_into() {
  click_page "$1" "$2"
  xdotool key ctrl+a
  printf '%s' "$3" | xclip -selection clipboard -i
  xdotool key ctrl+v
  sleep 0.2
}

# The text of the base result box, copied as a user would.
result_text() {
  printf '' | xclip -selection clipboard -i
  click_page 419 58
  xdotool key ctrl+a ctrl+c
  sleep 0.5
  xclip -selection clipboard -o
}

convert() {
  type_into 232 58 "$1"   # Edit1, the quantity
  paste_into 83 58 "$2"   # ComboBox1, the measure (wine takes no typed Cyrillic)
  xdotool key Return      # takes the completion and closes its list
  click_page 325 56       # Button1, "Разчетъ"
  sleep 0.5
  local result
  result=$(result_text)
  [ "$result" = "$3" ] || fail "$1 $2 gave \"$result\", not \"$3\""
  echo "$1 $2 = $result"
}

step "the program"
start_program "$out/starodavki.exe"
main=$(window "Стародавки 2.0")
geometry=$(client_size "$main")
# 635 x 423 below the menu bar, which Qt draws inside the window.
menu_bar=$((${geometry#*x} - 423))
[ "${geometry%x*}" = 635 ] && [ $menu_bar -ge 16 ] && [ $menu_bar -le 30 ] ||
  fail "the main window is $geometry, not 635 x 423 below a menu bar"
echo "main window: $geometry, of which the menu bar $menu_bar"
# The first picture button opens the length window (the button at 84, 22 of the
# band at 2, 0 under the menu bar, 76 x 60).
activate "$main"
xdotool mousemove --window "$main" $((2 + 84 + 38)) $((menu_bar + 22 + 30)) click 1
length=$(window "Пядевые меры")
geometry=$(client_size "$length")
[ "$geometry" = 636x436 ] || fail "the length window is $geometry, not 636x436"
# Owned by the main window, which alone has a task-bar entry (wine tells X so).
owner=$(xprop -id "$length" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
[ -n "$owner" ] && [ $((owner)) -eq "$main" ] || fail "the length window is not owned by the main window"
sleep 0.5
convert "2,5" "Аршинъ" "177,8 см."

step "a decimal separator changed and announced"
wine reg add 'HKCU\Control Panel\International' /v sDecimal /d . /f >/dev/null
wine "$build/announce_settings.exe"
convert "2.5" "Аршинъ" "177.8 см."
wine reg add 'HKCU\Control Panel\International' /v sDecimal /d , /f >/dev/null
wine "$build/announce_settings.exe"

close_window "$length"
wait_gone "Пядевые меры"
close_program "$main"
echo "closed with 0"

# --- the installer ------------------------------------------------------------
step "the installer"
wine "$out/Starodavki-$version-win64-setup.exe" /S
installed="$WINEPREFIX/drive_c/Program Files/Стародавки"
[ -f "$installed/bin/starodavki.exe" ] || fail "not installed: $installed/bin/starodavki.exe"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Стародавки/Стародавки.lnk' | head -1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut \"Стародавки\""
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Starodavki'
wine reg export "$uninstall_key" "$scratch/entry.reg" /y >/dev/null 2>&1 || fail "no Apps & Features entry"
entry=$(iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | tr -d '\r')
for value in '"DisplayName"="Стародавки"' "\"DisplayVersion\"=\"$version\"" '"Publisher"=' \
             '"DisplayIcon"="C:\\Program Files\\Стародавки\\bin\\starodavki.exe"' \
             '"UninstallString"="\"C:\\Program Files\\Стародавки\\Uninstall.exe\""'; do
  grep -qF -- "$value" <<<"$entry" || fail "the Apps & Features entry lacks $value:"$'\n'"$entry"
done
echo "installed: program, shortcut, Apps & Features entry"

start_program 'C:\Program Files\Стародавки\bin\starodavki.exe'
main=$(window "Стародавки 2.0")
close_program "$main"
echo "the installed program starts and ends with 0"

# The uninstaller copies itself away and returns at once; it is done when every
# program of the prefix has ended.
wine "$installed/Uninstall.exe" /S
timeout 120 wineserver -w || fail "the uninstaller did not end within 2 minutes"
[ ! -e "$installed" ] || fail "left after uninstalling: $(find "$installed")"
left=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Стародавки*')
[ -z "$left" ] || fail "left after uninstalling: $left"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the Apps & Features entry is left"
echo "uninstalled: nothing left"
