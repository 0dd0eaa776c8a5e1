#!/bin/bash
# Prints the peak resident memory (KiB) of a program run until its window is
# mapped and painted, then ended. Given a key and a window title, it presses the
# key once the first window is there and ends the program only when a window
# with that title is mapped and painted: the peak once it has answered that key.
#   peak-memory.sh PROGRAM [KEY TITLE]
set -u
program=$1 key=${2:-} title=${3:-}
limit=${LIMIT:-20} # seconds to wait for a window before giving up
report=$(mktemp)
trap 'rm -f "$report"' EXIT
/usr/bin/time -v -o "$report" "$program" >/dev/null 2>&1 &
timer=$!
# Whether the program shows a window with this title. Compared as bytes: a
# search by name does not match Cyrillic under every locale.
shown() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && return 0
  done
  return 1
}
give_up() { echo "peak-memory: $program: $1" >&2; kill "$pid" 2>/dev/null; exit 1; }
until pid=$(pgrep -P "$timer") && xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
  kill -0 "$timer" 2>/dev/null || { echo "peak-memory: $program exited without a window" >&2; exit 1; }
  sleep 0.01
done
if [ -n "$key" ]; then
  # A key pressed before the window manager has given the window the focus is lost.
  deadline=$((SECONDS + limit))
  until focus=$(xdotool getwindowfocus 2>/dev/null) &&
        xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$focus"; do
    [ $SECONDS -lt $deadline ] || give_up "its window did not get the focus within $limit s"
    sleep 0.01
  done
  xdotool key "$key"
  until shown "$title"; do
    [ $SECONDS -lt $deadline ] || give_up "no window \"$title\" within $limit s"
    sleep 0.01
  done
fi
sleep 0.5 # let it paint
kill "$pid"
wait "$timer" 2>/dev/null
awk -F': ' '/Maximum resident set size/ {print $2}' "$report"
