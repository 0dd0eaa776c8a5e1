#!/bin/sh
# Checks that a release can be rebuilt bit for bit: builds the release of the checked-out
# commit (scripts/release.sh) a second time, from a fresh clone in another folder checked
# out with other file modes, later, under another time zone, locale and home folder, and
# compares the two file by file. On any difference it prints diffoscope's report of that
# file and fails. It cannot see what both builds share: the Qts for Windows and the web in
# the cache, the toolchains and the machine.
#   scripts/check-reproducible.sh [FIRST]      FIRST: the dist folder of a release of this
#                                              commit already made (CI passes its own);
#                                              without it, the first build is made here too
#   scripts/check-reproducible.sh --compare A B   only compare two dist folders
# Needs what scripts/release.sh needs, and Debian's diffoscope-minimal.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

# Prints what differs between two dist folders; fails if anything does, and when either
# has nothing in it, as two missing or empty folders have nothing to compare.
compare() {
  for folder in "$1" "$2"; do
    if [ ! -d "$folder" ] || [ -z "$(ls -A "$folder")" ]; then
      echo "check-reproducible: $folder holds no release to compare" >&2
      return 1
    fi
  done
  status=0
  names=$( { ls -A "$1"; ls -A "$2"; } | LC_ALL=C sort -u)
  for name in $names; do
    if [ "$name" = SHA256SUMS.asc ]; then
      # Made by gpg at the time of signing, and only where the maker's key is: the sums it signs are compared.
      echo "not compared: $name"
    elif [ ! -f "$1/$name" ] || [ ! -f "$2/$name" ]; then
      echo "check-reproducible: $name is in only one of the two builds" >&2
      status=1
    elif cmp -s "$1/$name" "$2/$name"; then
      echo "same: $name"
    else
      echo "check-reproducible: $name differs between the two builds; diffoscope's report:" >&2
      diffoscope --no-progress --text - "$1/$name" "$2/$name" || true
      status=1
    fi
  done
  return $status
}

if [ "${1:-}" = --compare ]; then
  compare "${2:?two folders}" "${3:?two folders}"
  exit
fi

command -v diffoscope >/dev/null || {
  echo "check-reproducible: diffoscope is missing (Debian's diffoscope-minimal)" >&2
  exit 1
}
commit=$(git -C "$root" rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/starodavki-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ $# -ge 1 ]; then
  first=$(cd "$1" && pwd)
else
  first=$work/first
  "$root/scripts/release.sh" "$first"
fi

# Checked out under umask 077, the clone's files and folders are the owner's alone (0600,
# 0700), where the first's are usually 0644 and 0755: the build reads them, and whatever
# copies a source file keeps its mode. release.sh sets its own umask for what it makes.
(
  umask 077
  git clone -q --no-local --no-checkout "$root" "$work/clone"
  git -C "$work/clone" checkout -q --detach "$commit"
)
# A home folder of its own, empty: no configuration of git, CMake or Python is read from
# the caller's. The cache stays where it was, so that neither Qt is built again.
# The tests are left out of the second Windows build: the program is the same file either way.
# Nothing comes from ccache there: every object is compiled again in the other folder.
mkdir "$work/home"
(
  export XDG_CACHE_HOME="${XDG_CACHE_HOME:-${HOME:?}/.cache}" HOME="$work/home"
  unset STARODAVKI_RELEASE_LINUX STARODAVKI_RELEASE_WINDOWS STARODAVKI_RELEASE_WEB STARODAVKI_GPG_KEY
  export TZ=Asia/Kamchatka LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 STARODAVKI_WINDOWS_TESTS=OFF CCACHE_DISABLE=1
  "$work/clone/scripts/release.sh" "$work/second"
)
compare "$first" "$work/second"
echo "check-reproducible: the two builds of $commit are the same, file for file"
