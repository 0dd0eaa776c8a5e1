#!/bin/bash
# Widths of the texts sized by their font, in each candidate stand-in face for
# Lucida Sans Unicode, Tahoma and Georgia, beside the widths the layout gives;
# and which faces lack a glyph the texts use. Tahoma's own widths come from
# Wine's Tahoma (Debian's fonts-wine) where it is installed.
#   bench/font-widths.sh [PLATFORM]     default: offscreen, as the tests run
# Candidate faces come from fonts-dejavu, fonts-paratype, fonts-liberation(2),
# fonts-noto-core, fonts-open-sans, fonts-freefont-ttf, fonts-cantarell,
# fonts-inter, fonts-sil-charis; a face that is missing is reported as such.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
bench_build=${BENCH_BUILD:-$root/build-bench}
cmake -S "$here/fonts" -B "$bench_build/fonts" >/dev/null
cmake --build "$bench_build/fonts" -j2 >/dev/null
wine=/usr/share/wine/fonts/tahoma.ttf
args=()
[ -f "$wine" ] && args=(--wine-tahoma "$wine")
QT_QPA_PLATFORM=${1:-offscreen} "$bench_build/fonts/font-widths" "${args[@]}"
