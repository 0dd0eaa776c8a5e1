#!/bin/bash
# Runs a window test on a private X screen with openbox, where a real window
# manager frames the windows and races the program as on a desktop.
#   run-on-x11.sh TEST [TEST ARGUMENTS...]
# Exits 77 (skipped) where Debian's xvfb or openbox is missing.
set -u
for command in Xvfb openbox; do
  command -v "$command" >/dev/null || { echo "$command is missing: skipped"; exit 77; }
done
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/private-screen.sh" 1280x1024
"$@"
