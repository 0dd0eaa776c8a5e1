#!/bin/bash
# Memory kept by message boxes in the real program, on a private virtual screen:
# opens the length window, then shows and closes the advisory box "Надо ввести
# число" again and again ("Разчетъ" with an empty quantity, then "OK"), and
# reports the program's resident memory before the first box, after 100 boxes
# and after COUNT boxes. Memory that each box keeps shows as growth between the
# last two figures.
#   bench/message-box-memory.sh [PROGRAM] [COUNT]    default: build/starodavki, 3000
# Needs Debian's xvfb, openbox and xdotool.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$(dirname "$here")/build/starodavki}
count=${2:-3000}
[ "$count" -gt 100 ] || { echo "message-box-memory: COUNT must be above 100" >&2; exit 2; }
limit=${LIMIT:-20} # seconds to wait for any one window before giving up

. "$(dirname "$here")/scripts/private-screen.sh" 1280x1024

visible_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
# Presses KEY until a visible window titled TITLE shows (or, with "gone", has
# gone): a key pressed while the focus moves between windows can be lost.
press_until() {
  local key=$1 title=$2 gone=${3:-} deadline=$((SECONDS + limit)) again
  while :; do
    xdotool key "$key"
    again=$((SECONDS + 2))
    while [ $SECONDS -lt $again ]; do
      if [ -n "$gone" ]; then [ -z "$(visible_named "$title")" ] && return; else [ -n "$(visible_named "$title")" ] && return; fi
      sleep 0.002
    done
    if [ $SECONDS -ge $deadline ]; then
      echo "message-box-memory: gave up waiting for \"$title\" ${gone:-to show} after ${limit} s" >&2
      exit 1
    fi
  done
}
wait_for() { # until a visible window with exactly this title shows
  local deadline=$((SECONDS + limit))
  until [ -n "$(visible_named "$1")" ]; do
    if [ $SECONDS -ge $deadline ]; then
      echo "message-box-memory: gave up waiting for \"$1\" after ${limit} s" >&2
      exit 1
    fi
    sleep 0.002
  done
}
resident_kib() { awk '/VmRSS/ {print $2}' "/proc/$app/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
wait_idle() { # until the program has used no processor time for a tenth of a second
  local before after
  before=$(cpu_ticks)
  while sleep 0.1; after=$(cpu_ticks); [ "$after" != "$before" ]; do before=$after; done
}
mib() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }

"$program" >/dev/null 2>&1 &
app=$!
pids+=($app)
wait_for "Стародавки 2.0"
xdotool key Return # the first picture button has the focus: the length window
wait_for "Пядевые меры"
length=$(visible_named "Пядевые меры")
wait_idle
xdotool mousemove --window "$length" 330 78 click 1 # "Разчетъ" takes the focus and shows the first box
wait_for "Стародавки"
press_until Return "Стародавки" gone
wait_idle
before=$(resident_kib)

start=$SECONDS
for ((shown = 2; shown <= count; ++shown)); do
  press_until space "Стародавки" # "Разчетъ" again, with the quantity still empty
  press_until Return "Стародавки" gone # "OK"
  if [ $shown -eq 100 ]; then
    wait_idle
    after_hundred=$(resident_kib)
  fi
done
wait_idle
after_all=$(resident_kib)

echo "boxes shown: $count in $((SECONDS - start)) s"
echo "resident memory: before the first box $(mib "$before"), after 100 boxes $(mib "$after_hundred"), after $count boxes $(mib "$after_all")"
awk -v a="$after_hundred" -v b="$after_all" -v n="$count" \
  'BEGIN {printf "kept per box from the 100th on: %.2f KiB\n", (b - a) / (n - 100)}'
