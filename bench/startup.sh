#!/bin/bash
# Start-up time (start to mapped window) and peak memory of the program beside
# an empty one-window Qt Widgets program (the yardstick for the targets) and a
# one-window program with a menu and a label (the floor for showing any text),
# on a private virtual screen.
#   bench/startup.sh [PROGRAM]     default: build/starodavki, built if missing
# Needs Debian's xvfb, openbox, xdotool, hyperfine and time.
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
cmake --build "$bench_build/minimal" -j2 >/dev/null
minimal=$bench_build/minimal/minimal
text=$bench_build/minimal/minimal-text

. "$root/scripts/private-screen.sh" 1280x1024

results=$(mktemp)
hyperfine --warmup 3 --runs "$runs" --export-json "$results" \
  -n minimal "$here/wait-mapped.sh $minimal" \
  -n minimal-text "$here/wait-mapped.sh $text" \
  -n starodavki "$here/wait-mapped.sh $program"

mean() { python3 -c "import json,sys; r={x['command']:x for x in json.load(open(sys.argv[1]))['results']}; print(r[sys.argv[2]]['mean'])" "$results" "$1"; }
peak() { # the median of five runs
  for _ in 1 2 3 4 5; do "$here/peak-memory.sh" "$1"; done | sort -n | sed -n 3p
}
time_minimal=$(mean minimal); time_text=$(mean minimal-text); time_ours=$(mean starodavki)
rss_minimal=$(peak "$minimal"); rss_text=$(peak "$text"); rss_ours=$(peak "$program")
rm -f "$results"

python3 - "$time_minimal" "$time_text" "$time_ours" "$rss_minimal" "$rss_text" "$rss_ours" <<'PY'
import sys
tm, tt, to, rm, rt, ro = map(float, sys.argv[1:])
print(f"start to mapped window: minimal {tm*1000:.1f} ms, minimal-text {tt*1000:.1f} ms, starodavki {to*1000:.1f} ms")
print(f"  ratio to minimal {to/tm:.2f} (target <= 1.20), to minimal-text {to/tt:.2f}")
print(f"peak resident memory:   minimal {rm/1024:.1f} MiB, minimal-text {rt/1024:.1f} MiB, starodavki {ro/1024:.1f} MiB")
print(f"  ratio to minimal {ro/rm:.2f} (target <= 1.30), to minimal-text {ro/rt:.2f}")
sys.exit(0 if to/tm <= 1.2 and ro/rm <= 1.3 else 1)
PY
