# shellcheck shell=sh disable=SC2154
# Sourced by the signing scripts, which set root (the source tree, links resolved) and me (their name).
refuse() {
  echo "$me: $*" >&2
  exit 1
}
# A secret kept in the tree is one commit away from being published: the file a variable names must
# be there, and outside the tree (links resolved, so that none leads back into it).
secret_file() {
  eval "file=\${$1:-}"
  [ -f "$file" ] || refuse "$1 names no file: $file"
  case $(realpath "$file")/ in
    "$root"/*) refuse "$1 lies inside the source tree; keep it elsewhere: $file" ;;
  esac
}
