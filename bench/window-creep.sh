#!/bin/bash
# Whether a window reopens where it was left, in the real program on a private
# virtual screen with openbox: opens the volume window by its picture button,
# notes where it appears, closes it as the window manager's close box does
# (Alt+F4), and repeats. Reports how many reopenings moved it.
#   bench/window-creep.sh [PROGRAM] [CYCLES]    default: build/starodavki, 200
# The window manager races the program when the processor is busy, so run it
# beside other work to see the worst case, e.g. `yes >/dev/null &` once per core.
# Needs Debian's xvfb, openbox and xdotool.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$(dirname "$here")/build/starodavki}
cycles=${2:-200}

. "$(dirname "$here")/scripts/private-screen.sh" 1280x1024

visible_window() { # the id of the visible window with exactly this title, if any
  timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}
window_named() { # waits up to ten seconds for it
  local id
  for _ in $(seq 2000); do
    id=$(visible_window "$1") && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.005
  done
  echo "window-creep: no window \"$1\"" >&2
  exit 1
}
gone() { # waits until no visible window has this title
  while [ -n "$(visible_window "$1")" ]; do sleep 0.005; done
}
place() { timeout 5 xdotool getwindowgeometry --shell "$1" | awk -F= '/^[XY]=/ {printf "%s ", $2}'; }

"$program" >/dev/null 2>&1 &
app=$!
pids+=($app)
window_named "Стародавки 2.0" >/dev/null
xdotool key Tab Tab Tab # from the first picture button to the fourth, the volume window's

moved=0
unread=0
previous=""
first=""
for cycle in $(seq "$cycles"); do
  xdotool key Return
  volume=$(window_named "Меры объема")
  sleep 0.05 # the window manager's own placement settles first
  now=$(place "$volume")
  if [ -z "$now" ]; then
    unread=$((unread + 1)) # xdotool gave no answer in time
  else
    [ -z "$first" ] && first=$now
    if [ -n "$previous" ] && [ "$now" != "$previous" ]; then moved=$((moved + 1)); fi
    previous=$now
  fi
  xdotool key alt+F4
  gone "Меры объема"
done
echo "reopenings: $((cycles - 1)), moved: $moved, places not read: $unread, first place: $first, last place: $previous"
