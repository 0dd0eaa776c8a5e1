# Sourced by bash scripts that drive the real program: starts a private virtual
# screen with a window manager, exports DISPLAY for it, and stops both (and
# whatever the script adds to `pids`) when the script exits.
#   . scripts/private-screen.sh WIDTHxHEIGHT
# (given always: a sourced script without arguments sees its caller's).
# Needs Debian's xvfb and openbox.
pids=()
stop_private_screen() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap stop_private_screen EXIT
exec 3< <(Xvfb -displayfd 1 -screen 0 "${1:?screen size}x24" -nolisten tcp 2>/dev/null)
pids+=($!)
read -r -t 10 private_display <&3
export DISPLAY=:$private_display QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
