#!/bin/sh
# The reproducibility check must catch a time stamp that leaks into a release file: two zips
# of one file, made as the release makes them but at two different times, must fail the
# comparison, and the failure must show diffoscope's report of what differs.
#   planted-time-stamp.sh SCRATCH      exits 77 (skipped) without diffoscope
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$1
command -v diffoscope >/dev/null || { echo "diffoscope is not installed"; exit 77; }
rm -rf "$scratch" && mkdir -p "$scratch/first" "$scratch/second"
printf 'Стародавки\n' > "$scratch/payload.txt"
SOURCE_DATE_EPOCH=1765843200 "$root/scripts/make-zip.py" "$scratch/first/release.zip" "$scratch/payload.txt"
SOURCE_DATE_EPOCH=1765843200 "$root/scripts/make-zip.py" "$scratch/second/release.zip" "$scratch/payload.txt"
"$root/scripts/check-reproducible.sh" --compare "$scratch/first" "$scratch/second" >/dev/null 2>&1 || {
  echo "two builds at the same SOURCE_DATE_EPOCH were reported as different"; exit 1; }
# The planted stamp: the second build a day later.
SOURCE_DATE_EPOCH=1765929600 "$root/scripts/make-zip.py" "$scratch/second/release.zip" "$scratch/payload.txt"
if report=$("$root/scripts/check-reproducible.sh" --compare "$scratch/first" "$scratch/second" 2>&1); then
  echo "a planted time stamp passed the check"; exit 1
fi
echo "$report"
echo "$report" | grep -q "release.zip differs" || { echo "the failure does not name the file"; exit 1; }
echo "$report" | grep -q "^+++ $scratch/second/release.zip" || { echo "no diffoscope report"; exit 1; }
echo "$report" | grep -q "25-Dec-17" || { echo "the report does not show the planted date"; exit 1; }
