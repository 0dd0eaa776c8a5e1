# Sourced by bash scripts that drive the Windows program under wine: a private
# X screen with a window manager, a wine prefix made for the run as a Russian
# user would have it (removed, with everything in $scratch, when the script
# exits), and helpers to find and close windows.
#   . tests/windows/wine-session.sh
# Needs wine, wine64, xvfb, openbox, xdotool, fonts-wine and the ru_RU.UTF-8 locale.
root=${root:?the source tree}
# screen_size, when set by the caller, replaces the screen's 1024x768.
. "$root/scripts/private-screen.sh" "${screen_size:-1024x768}"
unset QT_QPA_PLATFORM
scratch=$(mktemp -d)
# No offer to install Mono or Gecko, and no menu entries on this machine's desktop for what is installed.
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# A wine that sees another locale than the last rewrites the regional settings:
# every wine command of the run is Russian.
export LC_ALL=ru_RU.UTF-8
finish_wine_session() {
  wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
  stop_private_screen
}
trap finish_wine_session EXIT

fail() { echo "${0##*/}: $*" >&2; exit 1; }

wineboot -i >/dev/null 2>&1
wineserver -w
# Windows has Tahoma, the windows' face; wine's own copy counts only in the Fonts folder.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

# Starts a Windows program; its wine process is $app_pid.
app_pid=""
start_program() {
  wine "$1" >/dev/null 2>&1 &
  app_pid=$!
}

# The visible window with the given caption, once it is up.
window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && echo "$id" && return
    sleep 0.1
  done
  fail "no window \"$1\""
}

wait_gone() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$1\" still there"
}

# The size of a window's client area, as WIDTHxHEIGHT.
client_size() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }

# Brings a window to the front with the keyboard's focus. The window manager may
# not have an active window to report yet just after start: ask again.
activate() {
  for _ in $(seq 20); do
    xdotool windowactivate --sync "$1" 2>/dev/null && return
    sleep 0.2
  done
  fail "window $1 does not come to the front"
}

# Closes a window as a user does, by the window manager's close.
close_window() {
  activate "$1"
  xdotool key --clearmodifiers alt+F4
}

# Closes the main window and expects the program to end with 0.
close_program() {
  close_window "$1"
  local status=0
  timeout 30 tail --pid="$app_pid" -f /dev/null || fail "the program did not end after its main window closed"
  wait "$app_pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with $status"
}
