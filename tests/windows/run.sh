#!/bin/bash
# Checks the Windows build under wine, on a private X screen, in a wine prefix
# made for the run and removed after:
#   1. every test of the build (ctest: the core, the page texts, the windows on
#      Qt's offscreen platform), and where forms reopen on the Windows platform;
#   2. the program as a Russian user meets it (a smoke test of the real exe);
#   3. its installer, silently: for the user alone and for everyone (files, shortcut
#      and Apps & Features entry in each mode's places, the program started by its
#      shortcut), an upgrade from an older version packed here, an older version
#      refused over a newer, a repair, and uninstalls that leave nothing; the registered
#      commands run as deployment tools run them (switches appended, an install at once
#      after), in odd folders, and by keyboard; and a stand-in that is no administrator.
#   tests/windows/run.sh [OUT]     default: build-windows, as scripts/build-windows.sh leaves it
# Needs what tests/windows/wine-session.sh needs, xclip, and CMake's cpack with Debian's nsis
# to pack an older installer (scripts/setup-debian.sh test provides them all).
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

step "where forms reopen, on the Windows platform"
# Only a real platform, which frames the windows and can move them, can fail this test.
# Its report goes to a file: on this platform the test's standard output reaches no one.
timeout 300 wine "$build/test_form_placement.exe" -o "$(winepath -w "$scratch/placement.txt"),txt" || true
grep -E "^(PASS|FAIL|SKIP|Totals)|Loc:" "$scratch/placement.txt" || true
grep -qE "^Totals: [1-9][0-9]* passed, 0 failed, 0 skipped" "$scratch/placement.txt" ||
  fail "the placement test did not pass on the Windows platform"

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
# Each mode's places: the install folder, the Start-menu folder and the registry
# hive of the Apps & Features entry.
IFS=';' read -r local_app_data app_data program_data \
  < <(wine cmd /c 'echo %LOCALAPPDATA%;%APPDATA%;%ProgramData%' | tr -d '\r')
declare -A folder=([CurrentUser]="$local_app_data\\Programs\\Стародавки" [AllUsers]='C:\Program Files\Стародавки')
declare -A menu=([CurrentUser]="$app_data" [AllUsers]="$program_data")
declare -A hive=([CurrentUser]=HKCU [AllUsers]=HKLM)
for mode in CurrentUser AllUsers; do menu[$mode]="${menu[$mode]}\\Microsoft\\Windows\\Start Menu\\Programs"; done
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Starodavki'
installer=$out/Starodavki-$version-win64-setup.exe
unix_path() { winepath -u "$1" 2>/dev/null; }

# Everything of the program's in the prefix: files and folders by name, shortcuts, entries.
traces() {
  find "$WINEPREFIX/drive_c" -path '*Стародавки*' | sort
  for mode in CurrentUser AllUsers; do
    wine reg query "${hive[$mode]}\\$uninstall_key" /reg:64 >/dev/null 2>&1 && echo "${hive[$mode]} entry"
  done
  true
}

# The install of one mode holds exactly the given files, under one shortcut and one
# entry of the given version, in the 64-bit registry view.
expect_installed() {
  local mode=$1 version=$2 files=$3
  local dir
  dir=$(unix_path "${folder[$mode]}")
  local found
  found=$(cd "$dir" 2>/dev/null && find . -type f | LC_ALL=C sort | tr '\n' ' ')
  [ "$found" = "$files" ] || fail "$mode: the install folder ${folder[$mode]} holds \"$found\", not \"$files\""
  local shortcuts
  shortcuts=$(find "$(unix_path "${menu[$mode]}")" -path '*Стародавки*')
  [ "$shortcuts" = "$(unix_path "${menu[$mode]}\\Стародавки.lnk")" ] ||
    fail "$mode: the Start menu has \"$shortcuts\", not the one shortcut Стародавки.lnk"
  # Once in four runs wine's reg export failed here, after an uninstall of the other mode; a second
  # try tells a passing failure from a missing entry, and says so.
  if ! wine reg export "${hive[$mode]}\\$uninstall_key" "$scratch/entry.reg" /y /reg:64 >/dev/null 2>&1; then
    sleep 1
    wine reg export "${hive[$mode]}\\$uninstall_key" "$scratch/entry.reg" /y /reg:64 >/dev/null 2>&1 ||
      fail "$mode: no Apps & Features entry"
    echo "($mode: reg export of the entry failed once, then succeeded)"
  fi
  local entry at=${folder[$mode]//\\/\\\\}
  entry=$(iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" | tr -d '\r')
  local value
  for value in '"DisplayName"="Стародавки"' "\"DisplayVersion\"=\"$version\"" '"Publisher"="' \
               "\"DisplayIcon\"=\"$at\\\\bin\\\\starodavki.exe\"" "\"InstallLocation\"=\"$at\"" \
               "\"UninstallString\"=\"\\\"$at\\\\Uninstall.exe\\\" /$mode _?=$at\"" \
               "\"QuietUninstallString\"=\"\\\"$at\\\\Uninstall.exe\\\" /$mode /S _?=$at\"" \
               '"NoModify"=dword:00000001' '"NoRepair"=dword:00000001' '"EstimatedSize"=dword:'; do
    grep -qF -- "$value" <<<"$entry" || fail "$mode: the Apps & Features entry lacks $value:"$'\n'"$entry"
  done
  # HKLM's software keys have a 32-bit view apart (HKCU's uninstall entries are one for both).
  [ "$mode" = CurrentUser ] || ! wine reg query "${hive[$mode]}\\$uninstall_key" /reg:32 >/dev/null 2>&1 ||
    fail "$mode: an entry in the 32-bit registry view"
}

expect_absent() {
  local mode=$1
  [ ! -e "$(unix_path "${folder[$mode]}")" ] || fail "$mode: left: $(find "$(unix_path "${folder[$mode]}")")"
  [ ! -e "$(unix_path "${menu[$mode]}\\Стародавки.lnk")" ] || fail "$mode: the shortcut is left"
  ! wine reg query "${hive[$mode]}\\$uninstall_key" /reg:64 >/dev/null 2>&1 || fail "$mode: the Apps & Features entry is left"
}

# Runs an installer or uninstaller silently and expects the exit code given.
run_silently() {
  local expected=$1 status=0
  shift
  wine "$@" || status=$?
  # An uninstaller copies itself away and returns at once: it is done when every program of the prefix has ended.
  timeout 120 wineserver -w || fail "$* did not end within 2 minutes"
  [ "$status" -eq "$expected" ] || fail "$* ended with $status, not $expected"
}

# Starts the program as the Start menu does, by the mode's shortcut, and expects
# the installed program to be the one running.
start_from_shortcut() {
  local mode=$1
  wine start /wait /unix "$(unix_path "${menu[$mode]}\\Стародавки.lnk")" >/dev/null 2>&1 &
  app_pid=$!
  main=$(window "Стародавки 2.0")
  ps -eo args | grep -qxF "${folder[$mode]}\\bin\\starodavki.exe" ||
    fail "$mode: the shortcut started something else than ${folder[$mode]}\\bin\\starodavki.exe"
  close_program "$main"
}

step "the installer asks for no elevation"
grep -aq 'requestedExecutionLevel level="asInvoker"' "$installer" ||
  fail "the installer's manifest does not ask to run as its invoker"

# An older version that differs only in its version and in one file of its own,
# which must not outlive an upgrade: the same program, packed by the build's CPack
# from a folder laid out as the install (not from the build, which it would rebuild
# when sources changed since).
older=0.9
mkdir -p "$scratch/older-install/bin"
cp "$out/starodavki.exe" "$scratch/older-install/bin/"
echo "$older" >"$scratch/older-install/bin/older-only.txt"
cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$scratch/older" -D CPACK_PACKAGE_VERSION=$older \
  -D CPACK_PACKAGE_FILE_NAME=older-setup -D CPACK_INSTALL_CMAKE_PROJECTS= \
  -D "CPACK_INSTALLED_DIRECTORIES=$scratch/older-install;." >/dev/null
older_installer=$scratch/older/older-setup.exe
files='./Uninstall.exe ./bin/starodavki.exe '
older_files='./Uninstall.exe ./bin/older-only.txt ./bin/starodavki.exe '

step "for the user alone: $older, then $version over it"
run_silently 0 "$older_installer" /S /CurrentUser
expect_installed CurrentUser $older "$older_files"
expect_absent AllUsers
# Without a switch an install stays in the mode it has.
run_silently 0 "$installer" /S
expect_installed CurrentUser "$version" "$files"
expect_absent AllUsers
start_from_shortcut CurrentUser
echo "upgraded: one entry, one shortcut, no file of $older; the program starts from its shortcut"

step "an older version over a newer one, silently"
run_silently 2 "$older_installer" /S /CurrentUser
expect_installed CurrentUser "$version" "$files"
echo "refused with 2, the newer install untouched"

step "the same version again repairs"
rm "$(unix_path "${folder[CurrentUser]}\\bin\\starodavki.exe")"
run_silently 0 "$installer" /S /CurrentUser
expect_installed CurrentUser "$version" "$files"
echo "repaired"

step "for everyone, beside the install for the user"
run_silently 0 "$installer" /S /AllUsers
expect_installed AllUsers "$version" "$files"
expect_installed CurrentUser "$version" "$files"
start_from_shortcut AllUsers
echo "installed in both modes; the program starts from the shortcut for everyone"

step "uninstalling each mode leaves nothing of it, and the other mode as it was"
# Started without a switch, as from its folder by hand: the uninstaller finds its mode by its folder.
run_silently 0 "$(unix_path "${folder[AllUsers]}\\Uninstall.exe")" /S
expect_absent AllUsers
expect_installed CurrentUser "$version" "$files"
run_silently 0 "$(unix_path "${folder[CurrentUser]}\\Uninstall.exe")" /CurrentUser /S
expect_absent CurrentUser
left=$(traces)
[ -z "$left" ] || fail "left after uninstalling both:"$'\n'"$left"
echo "uninstalled: nothing left"

# Runs a mode's registered command, UninstallString or QuietUninstallString (the test above checks
# their form: the uninstaller run in place, /MODE [/S] _?=FOLDER), as a deployment tool does: the
# value as it is, with the text given appended, given to CreateProcess and waited for. Expects the
# exit code given; returns at once, with what the uninstaller may have left running.
run_registered() {
  local expected=$1 mode=$2 value=$3 appended=${4:-} status=0
  # A silent uninstall that shows a window instead waits for no one: 124 after 2 minutes.
  timeout 120 wine "$build/run_registered.exe" "${hive[$mode]}" "$uninstall_key" "$value" "$appended" || status=$?
  [ "$status" -eq "$expected" ] || fail "$mode: $value$appended ended with $status, not $expected"
}

# The entry's QuietUninstallString, and everything it started has ended.
run_quiet_uninstall() {
  run_registered "$@" QuietUninstallString
  timeout 120 wineserver -w || fail "$2: what the quiet uninstall left running did not end within 2 minutes"
}

entry_size() {
  wine reg query "${hive[$1]}\\$uninstall_key" /v EstimatedSize /reg:64 2>/dev/null | tr -d '\r' |
    awk '$1 == "EstimatedSize" { print $3 }'
}

step "a refused uninstall says so through its registered command"
run_silently 0 "$installer" /S /CurrentUser
wine "$(unix_path "${folder[CurrentUser]}\\bin\\starodavki.exe")" >/dev/null 2>&1 &
app_pid=$!
main=$(window "Стародавки 2.0")
# Run in place, the uninstaller is done when its command returns; the program goes on running.
# With /S appended, as deployment tools append it, too.
for appended in "" " /S"; do
  run_registered 2 CurrentUser QuietUninstallString "$appended"
  expect_installed CurrentUser "$version" "$files"
done
close_program "$main"
program_size=$(entry_size CurrentUser)
run_quiet_uninstall 0 CurrentUser
expect_absent CurrentUser
echo "refused with 2 while the program ran, the files kept; then 0, and nothing left"

step "the registered commands with switches appended, and an uninstaller told a wrong folder"
# NSIS takes all after _?= for the folder: appended switches must still find the install.
for value in UninstallString QuietUninstallString; do
  run_silently 0 "$installer" /S /CurrentUser
  run_registered 0 CurrentUser "$value" " /S"
  timeout 120 wineserver -w
  expect_absent CurrentUser
  echo "$value /S: nothing left"
done
run_silently 0 "$installer" /S /CurrentUser
at=${folder[CurrentUser]}
status=0
wine "$(unix_path "$at\\Uninstall.exe")" /CurrentUser /S '_?=C:\nowhere' || status=$?
[ $status -eq 2 ] || fail "the uninstaller told C:\\nowhere ended with $status, not 2"
expect_installed CurrentUser "$version" "$files"
echo "told C:\\nowhere: refused with 2, the entry, the shortcut and the files kept"

step "/Upgrade typed by hand removes the whole install"
[[ $at != *" "* ]] || fail "$at has a space: wine would quote _?= and the uninstaller would not run in place"
run_silently 0 "$(unix_path "$at\\Uninstall.exe")" /CurrentUser /S /Upgrade "_?=$at"
expect_absent CurrentUser
echo "nothing left"

# The usual upgrade script: the registered quiet uninstall, then at once the new install; whatever the
# old uninstaller left running must not touch the new install's files.
uninstall_then_install() {
  local mode=$1 setup=$2
  run_silently 0 "$setup" /S "/$mode"
  run_registered 0 "$mode" QuietUninstallString
  wine "$setup" /S "/$mode" || fail "$mode: the install at once after the uninstall failed"
  timeout 120 wineserver -w
  expect_installed "$mode" "$version" "$files"
  run_quiet_uninstall 0 "$mode"
  expect_absent "$mode"
}
step "uninstalled and at once installed again, for the user alone"
uninstall_then_install CurrentUser "$installer"
echo "the new install whole, its uninstaller kept"

step "a folder whose name the command processor would expand, beside a decoy"
public=C:\\users\\Public
decoy=$(unix_path "$public")/pc_Windows_NT_x
mkdir -p "$decoy"
echo "not the program's" >"$decoy/Uninstall.exe"
run_silently 0 "$installer" /S /CurrentUser "/D=$public\\pc_%OS%_x"
[ -f "$(unix_path "$public")/pc_%OS%_x/Uninstall.exe" ] || fail "nothing installed into $public\\pc_%OS%_x"
run_quiet_uninstall 0 CurrentUser
[ ! -e "$(unix_path "$public")/pc_%OS%_x" ] || fail "left: $(find "$(unix_path "$public")/pc_%OS%_x")"
[ "$(cat "$decoy/Uninstall.exe" 2>/dev/null)" = "not the program's" ] || fail "the decoy $decoy/Uninstall.exe was touched"
rm -rf "$decoy"
echo "pc_%OS%_x removed, the decoy in pc_Windows_NT_x kept"

step "for everyone into Program Files by its short name"
short=$(winepath -s 'C:\Program Files' | tr -d '\r')
[ "$short" != 'C:\Program Files' ] || fail "wine gives no short name of C:\\Program Files"
run_silently 0 "$installer" /S /AllUsers "/D=$short\\Стародавки"
expect_installed AllUsers "$version" "$files"
run_quiet_uninstall 0 AllUsers
expect_absent AllUsers
echo "/D=$short\\Стародавки: installed into ${folder[AllUsers]}, by that name in its entry"

step "the installed size counts what the installer wrote"
shared='C:\Shared'
mkdir -p "$(unix_path "$shared")"
head -c 50000000 /dev/zero >"$(unix_path "$shared")/users-own.bin"
run_silently 0 "$installer" /S /CurrentUser "/D=$shared"
[ "$(entry_size CurrentUser)" = "$program_size" ] ||
  fail "EstimatedSize in $shared is $(entry_size CurrentUser), not $program_size as in a folder of its own"
echo "EstimatedSize $((program_size)) KB, in its own folder and beside a user's 50 MB alike"
run_quiet_uninstall 0 CurrentUser
left=$(cd "$(unix_path "$shared")" && find . | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = ". ./users-own.bin " ] || fail "uninstalling from $shared left \"$left\", not the user's file alone"

step "for everyone, only inside Program Files"
# /D= takes the rest of the line, unquoted: through the command processor, which passes it as it is.
for chosen in "$shared\\Стародавки" 'C:\Program Files\..\Shared\Стародавки'; do
  run_silently 2 cmd /c "$(winepath -w "$installer") /S /AllUsers /D=$chosen"
  left=$(traces)
  [ -z "$left" ] || fail "/AllUsers /D=$chosen was refused, but left:"$'\n'"$left"
done
rm -rf "$(unix_path "$shared")"
echo "refused with 2, nothing written"

step "an upgrade over an install by CPack's own installer"
# CPack's own template, as the first Windows release was made: its entry has no InstallLocation,
# its shortcuts are in a folder of their own, and it keeps a key under the vendor's name.
cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$scratch/stock" -D CPACK_MODULE_PATH= \
  -D CPACK_PACKAGE_FILE_NAME=stock-setup -D CPACK_INSTALL_CMAKE_PROJECTS= \
  -D "CPACK_INSTALLED_DIRECTORIES=$scratch/older-install;." >/dev/null
vendor_key='HKLM\Software\Starodavki developers\Starodavki'
run_silently 0 "$scratch/stock/stock-setup.exe" /S
wine reg query "$vendor_key" >/dev/null 2>&1 || fail "the stock installer wrote no $vendor_key"
! wine reg query "HKLM\\$uninstall_key" /v InstallLocation /reg:64 >/dev/null 2>&1 ||
  fail "the stock installer's entry has an InstallLocation: it shows nothing here"
run_silently 0 "$installer" /S
expect_installed AllUsers "$version" "$files"
expect_absent CurrentUser
! wine reg query "$vendor_key" >/dev/null 2>&1 || fail "the stock install's $vendor_key is left"
run_silently 0 "$(unix_path "${folder[AllUsers]}\\Uninstall.exe")" /S
left=$(traces)
[ -z "$left" ] || fail "left after the upgrade and its uninstall:"$'\n'"$left"
echo "one install for everyone in its folder, the stock install's shortcuts and keys gone"

# --- elevation, by a stand-in that is no administrator --------------------------
# The same script built to take the user for no administrator (until its own RunElevated starts
# it) and to log what it elevates and starts.
step "what is elevated, by a stand-in that is no administrator"
stand_in_log='C:\stand-in.log'
standin=$scratch/standin-setup.exe
sed "s|^OutFile .*|OutFile \"$standin\"|" "$build/_CPack_Packages/win64/NSIS/project.nsi" >"$scratch/standin.nsi"
makensis -V2 "-DSTAND_IN_LOG=$stand_in_log" "$scratch/standin.nsi" >/dev/null
log_lines() {
  local log
  log=$(unix_path "$stand_in_log")
  # The uninstaller names the process that elevated it by its id, which differs from run to run.
  [ -f "$log" ] && iconv -f UTF-16LE -t UTF-8 "$log" | tr -d '\r' | sed 's|/CallerId=[0-9]* |/CallerId=ID |'
  rm -f "$log"
}
expect_logged() {
  local what=$1 expected=$2 logged
  logged=$(log_lines)
  echo "$logged" | sed 's/^/  /'
  [ "$logged" = "$expected" ] || fail "$what: the stand-in logged"$'\n'"$logged"$'\n'"not"$'\n'"$expected"
}
at=${folder[AllUsers]}
run_silently 0 "$standin" /S /AllUsers
expect_logged "install" "RunElevated: file=[$(winepath -w "$standin")] params=[/S /AllUsers /Elevated]"
expect_installed AllUsers "$version" "$files"
# By hand, the uninstaller first copies itself into the user's temporary folder; the copy elevates
# the uninstaller in the install folder.
run_silently 0 "$(unix_path "$at\\Uninstall.exe")" /S
expect_logged "uninstall by hand" "RunElevated: file=[$at\\Uninstall.exe] params=[/S /AllUsers /CallerId=ID _?=$at]"
expect_absent AllUsers
run_silently 0 "$standin" /S /AllUsers
log_lines >/dev/null
run_quiet_uninstall 0 AllUsers
expect_logged "the registered uninstall" "RunElevated: file=[$at\\Uninstall.exe] params=[/S /AllUsers /CallerId=ID _?=$at]"
expect_absent AllUsers
run_silently 0 "$standin" /S /AllUsers
log_lines >/dev/null
run_registered 0 AllUsers UninstallString " /S"
timeout 120 wineserver -w
expect_logged "UninstallString /S" "RunElevated: file=[$at\\Uninstall.exe] params=[/S /AllUsers /CallerId=ID _?=$at]"
expect_absent AllUsers
uninstall_then_install AllUsers "$standin"
log_lines >/dev/null
echo "only the uninstaller in the install folder is elevated, and it leaves nothing"

step "the stand-in's pages: Browse keeps the folder's name, the finish page starts the program unelevated"
# Presses a page's default button.
next_page() {
  activate "$1"
  xdotool key Return
  sleep "${2:-1}"
}
wine "$standin" /AllUsers >/dev/null 2>&1 &
app_pid=$!
wizard=$(window "Установка Стародавки.*")
next_page "$wizard"     # welcome
next_page "$wizard"     # licence
next_page "$wizard" 2   # for whom: for everyone, as the switch chose; the elevated copy takes over
elevated=""
for _ in $(seq 100); do
  elevated=$(xdotool search --onlyvisible --name "^Установка Стародавки.*\$" 2>/dev/null | grep -vx "$wizard" | head -1) || true
  [ -n "$elevated" ] && break
  sleep 0.1
done
[ -n "$elevated" ] || fail "the elevated copy shows no folder page"
# The folder box has the focus: Program Files typed, then "Обзор…" and its OK take that folder.
activate "$elevated"
xdotool key ctrl+a
xdotool type --delay 30 'C:\Program Files'
xdotool key Tab space
browse=$(window "Обзор")
activate "$browse"
xdotool key Return
wait_gone "Обзор"
activate "$elevated"
printf '' | xclip -selection clipboard -i
xdotool key shift+Tab ctrl+a ctrl+c
sleep 0.5
chosen=$(xclip -selection clipboard -o)
[ "$chosen" = "$at" ] || fail "Browse to C:\Program Files gave \"$chosen\", not \"$at\""
echo "Browse to C:\Program Files: $chosen"
next_page "$elevated" 6   # install
next_page "$elevated"     # the progress page, finished
next_page "$elevated"     # finish, "Запустить Стародавки" ticked
started=$(window "Стародавки 2.0")
expect_logged "the finish page" "RunElevated: file=[$(winepath -w "$standin")] params=[/AllUsers /Elevated]
StartProgram: admin=[0] file=[$at\\bin\\starodavki.exe]"
close_window "$started"
wait_gone "Стародавки 2.0"
timeout 30 tail --pid="$app_pid" -f /dev/null || fail "the installer did not end"
wait "$app_pid" || fail "the installer ended with $?, not 0"
expect_installed AllUsers "$version" "$files"
run_quiet_uninstall 0 AllUsers
log_lines >/dev/null
left=$(traces)
[ -z "$left" ] || fail "left after the stand-in's uninstalls:"$'\n'"$left"
echo "the program was started by the installer the user began, unelevated"
step "the registered UninstallString by keyboard, as Apps & Features runs it"
run_silently 0 "$installer" /S /CurrentUser
wine "$build/run_registered.exe" HKCU "$uninstall_key" UninstallString "" >/dev/null 2>&1 &
app_pid=$!
wizard=$(window "Удаление Стародавки.*")
next_page "$wizard" 3   # confirmation: "Удалить"
next_page "$wizard"     # the progress page, finished
next_page "$wizard"     # finish: "Готово"
timeout 30 tail --pid="$app_pid" -f /dev/null || fail "the uninstaller did not end after its finish page"
wait "$app_pid" || fail "the registered UninstallString ended with $?, not 0"
timeout 120 wineserver -w
expect_absent CurrentUser
echo "its pages by keyboard, then nothing left"

