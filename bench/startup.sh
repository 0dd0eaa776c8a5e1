#!/bin/bash
# Start-up time (start to mapped window) and peak memory of the program beside
# a one-window program with a menu and a label (the yardstick for the targets:
# any window that shows text pays for the font database and a face) and an
# empty one-window Qt Widgets program (the floor of Qt itself), on a private
# virtual screen. The program's memory is also taken once it has answered its
# first key: Space on the first picture button, which has the focus at start,
# opens the length window; the peak is read when that window is mapped and painted.
#   bench/startup.sh [PROGRAM]     default: build/starodavki, built if missing
# Times are the median of RUNS (default 30) runs of each program, each taken by
# map-timer from the X server's own report of the mapping. They follow the
# machine's load, printed before and after: compare runs on a quiet machine.
# Needs Debian's xvfb, openbox, xdotool, time and libxcb1-dev.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
program=${1:-$root/build/starodavki}
bench_build=${BENCH_BUILD:-$root/build-bench}
runs=${RUNS:-30}

if [ ! -x "$program" ]; then
  cmake -S "$root" -B "$root/build" >/dev/null
  cmake --build "$root/build" -j2 --target starodavki >/dev/null
  program=$root/build/starodavki
fi
cmake -S "$here/minimal" -B "$bench_build/minimal" >/dev/null
cmake --build "$bench_build/minimal" -j2 --target minimal minimal-text >/dev/null
minimal=$bench_build/minimal/minimal
text=$bench_build/minimal/minimal-text
cmake -S "$here/map-timer" -B "$bench_build/map-timer" >/dev/null
cmake --build "$bench_build/map-timer" >/dev/null
map_timer=$bench_build/map-timer/map-timer

. "$root/scripts/private-screen.sh" 1280x1024

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# The three take turns, round by round, so that a burst of load from elsewhere
# falls on all of them alike; the first rounds warm the caches and are not kept.
warm_up=3
declare -A binary=([minimal]=$minimal [minimal-text]=$text [starodavki]=$program)
times=$(mktemp)
for ((round = 0; round < warm_up + runs; ++round)); do
  for name in minimal minimal-text starodavki; do
    ms=$("$map_timer" "${binary[$name]}")
    [ $round -lt $warm_up ] || echo "$name $ms" >>"$times"
  done
done

median() { # seconds
  awk -v name="$1" '$1 == name {print $2}' "$times" | sort -n |
    awk '{t[NR] = $1} END {print (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2) / 1e3}'
}
peak() { # the median of five runs; arguments as peak-memory.sh takes them
  for _ in 1 2 3 4 5; do "$here/peak-memory.sh" "$@"; done | sort -n | sed -n 3p
}
time_minimal=$(median minimal); time_text=$(median minimal-text); time_ours=$(median starodavki)
rss_minimal=$(peak "$minimal"); rss_text=$(peak "$text"); rss_ours=$(peak "$program")
rss_key=$(peak "$program" space "Пядевые меры")
rm -f "$times"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

python3 - "$time_minimal" "$time_text" "$time_ours" "$rss_minimal" "$rss_text" "$rss_ours" "$rss_key" \
  "$load_before" "$load_after" <<'PY'
import sys
tm, tt, to, rm, rt, ro, rk = map(float, sys.argv[1:8])
time_target, memory_target = 1.10, 1.15
print(f"load average (1, 5, 15 min): before {sys.argv[8]}, after {sys.argv[9]}")
print(f"start to mapped window (median): minimal {tm*1000:.1f} ms, minimal-text {tt*1000:.1f} ms, starodavki {to*1000:.1f} ms")
print(f"  ratio to minimal-text {to/tt:.2f} (target <= {time_target:.2f}), to minimal {to/tm:.2f}")
print(f"peak resident memory, window mapped: minimal {rm/1024:.1f} MiB, minimal-text {rt/1024:.1f} MiB, starodavki {ro/1024:.1f} MiB")
print(f"  ratio to minimal-text {ro/rt:.2f}, to minimal {ro/rm:.2f}")
print(f"peak resident memory once the first key is answered (length window open): starodavki {rk/1024:.1f} MiB")
print(f"  ratio to minimal-text {rk/rt:.2f} (target <= {memory_target:.2f}), to minimal {rk/rm:.2f}")
sys.exit(0 if to/tt <= time_target and rk/rt <= memory_target else 1)
PY
