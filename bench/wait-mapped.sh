#!/bin/bash
# Starts a program, returns as soon as one of its windows is mapped, then ends it.
#   wait-mapped.sh PROGRAM
# Needs DISPLAY. Polls every 5 ms: xdotool's own --sync waits half a second between looks.
set -u
"$1" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
  kill -0 "$pid" 2>/dev/null || { echo "wait-mapped: $1 exited without a window" >&2; exit 1; }
  sleep 0.005
done
kill "$pid"
wait "$pid" 2>/dev/null
exit 0
