#!/bin/bash
# A long pasted quantity in the real program, on a private virtual screen: pastes
# CHARS characters (digits, then a letter) into the length window's quantity box,
# presses "Разчетъ" and reports how long the error report takes to appear, and
# the program's resident memory before the paste, after it, and after
# "Очистить все" has emptied the box again.
#   bench/long-paste.sh [PROGRAM] [CHARS] [LIMIT]    default: build/starodavki, 1000000, 120
# Gives up, and fails, when a window has not appeared or the program has not come
# to rest within LIMIT seconds, or when the program has ended.
# Needs Debian's xvfb, openbox, x11-utils, xdotool and xclip.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$(dirname "$here")/build/starodavki}
chars=${2:-1000000}
limit=${3:-120}

. "$(dirname "$here")/scripts/private-screen.sh" 1280x1024

# Fails the script (also from a command substitution, under set -e) once the
# program has ended or LIMIT seconds have passed since the wait began at $2.
keep_waiting() {
  kill -0 "$app" 2>/dev/null || { echo "long-paste: the program ended while waiting for $1" >&2; exit 1; }
  [ $((SECONDS - $2)) -lt "$limit" ] || { echo "long-paste: gave up after $limit s waiting for $1" >&2; exit 1; }
}
window_named() { # waits for a visible window with exactly this title
  local id="" began=$SECONDS
  until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ]; do
    keep_waiting "the window \"$1\"" "$began"
    sleep 0.005
  done
  echo "$id"
}
resident() { awk '/VmRSS/ {printf "%.1f MiB", $2 / 1024}' "/proc/$app/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
wait_idle() { # until the program has used no processor time for a tenth of a second
  # (a focused box with a million characters repaints at each blink of its caret)
  local before after began=$SECONDS
  before=$(cpu_ticks)
  while sleep 0.1; after=$(cpu_ticks); [ "$after" != "$before" ]; do
    keep_waiting "the program to come to rest" "$began"
    before=$after
  done
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

python3 -c "import sys; sys.stdout.write('7' * ($chars - 1) + 'x')" | xclip -selection clipboard -loops 1 &
pids+=($!)

"$program" >/dev/null 2>&1 &
app=$!
pids+=($app)
main=$(window_named "Стародавки 2.0")
xdotool key Return # the first picture button has the focus: the length window
length=$(window_named "Пядевые меры")
wait_idle
before=$(resident)

# The controls' places on the first tab, inside the page control's frame and tab row.
click "$length" 94 78 # the measure box: its first measure
xdotool key Down
sleep 0.2
click "$length" 230 78 # the quantity box
sleep 0.2
xdotool key ctrl+v
start=$(date +%s.%N)
wait_idle
pasted=$(date +%s.%N)
after_paste=$(resident)
[ -n "${SHOT:-}" ] && import -window root "$SHOT"

start_report=$(date +%s.%N)
click "$length" 330 78 # "Разчетъ"
box=$(window_named "Стародавки")
shown=$(date +%s.%N)
[ -n "${SHOT:-}" ] && sleep 0.3 && import -window root "${SHOT%.png}-box.png"
xdotool key Return
wait_idle
click "$length" 570 60 # "Очистить все"
wait_idle
after_clear=$(resident)

python3 - "$start" "$pasted" "$start_report" "$shown" <<'PY'
import sys
start, pasted, press, shown = map(float, sys.argv[1:])
print(f"paste handled in about {pasted - start:.2f} s (until the program was first idle)")
print(f"error report shown {1000 * (shown - press):.0f} ms after the press")
PY
echo "resident memory: before the paste $before, after it $after_paste, after clearing $after_clear"
