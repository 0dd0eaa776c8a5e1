#!/bin/sh
# The reproducibility check must fail when there is nothing to compare: a missing or empty
# dist folder on either side, however the other side looks.
#   nothing-to-compare.sh SCRATCH
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$1
rm -rf "$scratch" && mkdir -p "$scratch/empty" "$scratch/other-empty" "$scratch/release"
printf 'Стародавки\n' > "$scratch/release/SHA256SUMS"
status=0
for pair in "missing other-missing" "empty other-empty" "empty release" "release missing"; do
  set -- $pair
  if "$root/scripts/check-reproducible.sh" --compare "$scratch/$1" "$scratch/$2"; then
    echo "FAIL: $1 beside $2 passed the comparison"
    status=1
  fi
done
exit $status
