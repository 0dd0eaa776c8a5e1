#!/bin/bash
# Start-up of the Windows program under wine, beside a minimal Qt Widgets program with one
# label built against the same static Qt: each exe's size, the median time from start to its
# window mapped over RUNS runs (default 15), taken by map-timer from the X server's own report
# of the mapping, and the ratios. A private X screen and a wine prefix made for the run, as a
# Russian user has them.
#   bench/windows-startup.sh [OUT]     default: build-windows, as scripts/build-windows.sh leaves it
# Needs what tests/windows/run.sh needs, and libxcb1-dev.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-$root/build-windows}
runs=${RUNS:-15}
program=$out/starodavki.exe
[ -f "$program" ] || { echo "windows-startup: $program is missing (scripts/build-windows.sh)" >&2; exit 1; }

qt=$("$root/scripts/build-qt-windows.sh" --print-prefix)
minimal_build=$out/bench-minimal
cmake -S "$here/minimal" -B "$minimal_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$minimal_build" --target minimal-label >/dev/null
minimal=$minimal_build/minimal-label.exe
cmake -S "$here/map-timer" -B "$out/bench-map-timer" >/dev/null
cmake --build "$out/bench-map-timer" >/dev/null
map_timer=$out/bench-map-timer/map-timer

. "$root/tests/windows/wine-session.sh"
# One wineserver for every run, so that each run times the program, not wine's start.
wineserver -p
wine cmd /c exit >/dev/null 2>&1

# Milliseconds from start until a window with the caption is mapped; the program is then ended.
# Wine runs the program in a process of its own, so the window is found by its caption.
time_to_window() {
  local exe=$1 caption=$2
  "$map_timer" --name "$caption" wine "$exe" || fail "$exe showed no window \"$caption\""
  while xdotool search --name "^$caption\$" >/dev/null 2>&1; do sleep 0.05; done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Alternated, so that a slower stretch of the machine weighs on both alike.
time_to_window "$minimal" minimal-label >/dev/null
time_to_window "$program" "Стародавки 2.0" >/dev/null
for _ in $(seq "$runs"); do
  time_to_window "$minimal" minimal-label >> "$scratch/minimal"
  time_to_window "$program" "Стародавки 2.0" >> "$scratch/program"
done
size_minimal=$(stat -c %s "$minimal"); size_program=$(stat -c %s "$program")
time_minimal=$(median < "$scratch/minimal"); time_program=$(median < "$scratch/program")
python3 - "$size_minimal" "$size_program" "$time_minimal" "$time_program" "$runs" <<'PY'
import sys
sm, sp, tm, tp, runs = map(float, sys.argv[1:])
mib = 1024 * 1024
print(f"exe size:            minimal-label {sm / mib:.1f} MiB, starodavki {sp / mib:.1f} MiB (target <= 12 MiB)")
print(f"start to mapped window under wine, median of {runs:.0f} runs:")
print(f"  minimal-label {tm:.0f} ms, starodavki {tp:.0f} ms, ratio {tp / tm:.2f} (target <= 1.10)")
sys.exit(0 if tp / tm <= 1.10 and sp <= 12 * mib else 1)
PY
