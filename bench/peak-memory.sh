#!/bin/bash
# Prints the peak resident memory (KiB) of a program run until its window is
# mapped and painted, then ended.
#   peak-memory.sh PROGRAM
set -u
report=$(mktemp)
trap 'rm -f "$report"' EXIT
/usr/bin/time -v -o "$report" "$1" >/dev/null 2>&1 &
timer=$!
until pid=$(pgrep -P "$timer") && xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
  kill -0 "$timer" 2>/dev/null || { echo "peak-memory: $1 exited without a window" >&2; exit 1; }
  sleep 0.01
done
sleep 0.5 # let it paint
kill "$pid"
wait "$timer" 2>/dev/null
awk -F': ' '/Maximum resident set size/ {print $2}' "$report"
