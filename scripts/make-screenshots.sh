#!/bin/bash
# Takes the screenshots that the AppStream file lists, from the real program on
# a private X screen: the main window, and the length window with one
# conversion done. Run it again whenever the windows change, and commit the result.
#   scripts/make-screenshots.sh [PROGRAM] [OUTPUT_DIR]
#   default: build/starodavki, resources/screenshots
# Needs Debian's xvfb, openbox, x11-utils, xdotool and imagemagick.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/starodavki}
output=${2:-$root/resources/screenshots}
for tool in Xvfb openbox xprop xdotool import; do
  command -v $tool >/dev/null || { echo "$tool is missing (xvfb openbox x11-utils xdotool imagemagick)" >&2; exit 2; }
done
mkdir -p "$output"
# xdotool types the Cyrillic of the measure only in a UTF-8 locale, whatever the caller's.
export LC_ALL=C.UTF-8

. "$root/scripts/private-screen.sh" 1024x768

# The decimal comma of a Russian user (Qt reads the variable; no system locale is needed).
# LC_ALL, since a caller's LC_ALL would win over LC_NUMERIC.
LC_ALL=ru_RU.UTF-8 "$program" >/dev/null 2>&1 &
pids+=($!)
app=$!

# The program's visible window with the given caption, once it is up.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid $app --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && echo "$id" && return
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  exit 1
}

# The screen cut down to the window in front, frame and all: the empty screen is black.
shoot() {
  sleep 0.7
  import -window root png:- | convert png:- -trim +repage "$output/$1"
  echo "$output/$1"
}

main=$(window "Стародавки 2.0")
shoot main.png

# The first picture button has the focus and opens the length window. There:
# a quantity, a measure, and the conversion button, clicked where the layout
# puts them (the page starts 4 pixels right of and 26 below the window's corner).
xdotool key --window "$main" space
length=$(window "Пядевые меры")
sleep 0.5
click() { xdotool mousemove --window "$length" $(($1 + 4)) $(($2 + 26)) click 1; sleep 0.2; }
click 232 58      # Edit1, the quantity
xdotool type --delay 80 "2,5"
click 60 58       # ComboBox1's text, completed as it is typed
xdotool type --delay 80 "Аршинъ"
xdotool key Return  # takes the completion and closes its list, which would eat the next click
click 325 56      # Button1, "Разчетъ"
shoot length.png
