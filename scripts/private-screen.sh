# Sourced by bash scripts that drive the real program: starts a private virtual
# screen with a window manager, exports DISPLAY for it, and stops both (and
# whatever the script adds to `pids`) when the script exits.
#   . scripts/private-screen.sh WIDTHxHEIGHT
# (given always: a sourced script without arguments sees its caller's).
# Returns once the window manager manages the screen, so that the first window
# the script opens is framed and placed like any other.
# Needs Debian's xvfb, openbox and x11-utils (xprop).
pids=()
stop_private_screen() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap stop_private_screen EXIT
exec 3< <(Xvfb -displayfd 1 -screen 0 "${1:?screen size}x24" -nolisten tcp 2>/dev/null)
pids+=($!)
# Generous limits: on a machine busy with builds each of the two takes seconds.
read -r -t 30 private_display <&3 || { echo "private-screen: Xvfb did not start within 30 s" >&2; exit 1; }
export DISPLAY=:$private_display QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# A window manager that has taken the screen says so on the root window.
private_screen_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
private_screen_since=$SECONDS
until private_screen_wm_ready; do
  kill -0 "${pids[-1]}" 2>/dev/null || { echo "private-screen: openbox ended" >&2; exit 1; }
  [ $((SECONDS - private_screen_since)) -lt 30 ] ||
    { echo "private-screen: openbox did not take the screen within 30 s" >&2; exit 1; }
  sleep 0.05
done
