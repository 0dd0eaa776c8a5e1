#!/bin/sh
# Signs Windows programs in place (Authenticode, with Debian's osslsigncode) with the code-signing
# certificate and key that the environment names:
#   STARODAVKI_SIGN_CERT           the certificate, PEM, with its chain up to the CA (leaf first)
#   STARODAVKI_SIGN_KEY            its private key, PEM
#   STARODAVKI_SIGN_PASSWORD_FILE  the file holding the key's password (when the key has one)
#   scripts/sign-windows.sh FILE...
#   scripts/sign-windows.sh --check     only checks that the files are there and outside the tree
# The signing time is SOURCE_DATE_EPOCH, and no time-stamp server is asked: the same file signed
# with the same key is the same, byte for byte.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd -P)

for variable in STARODAVKI_SIGN_CERT STARODAVKI_SIGN_KEY STARODAVKI_SIGN_PASSWORD_FILE; do
  eval "file=\${$variable:-}"
  [ -n "$file" ] || [ $variable = STARODAVKI_SIGN_PASSWORD_FILE ] || {
    echo "sign-windows: $variable is not set" >&2
    exit 1
  }
  [ -z "$file" ] && continue
  [ -f "$file" ] || {
    echo "sign-windows: $variable names no file: $file" >&2
    exit 1
  }
  # A key kept in the tree is one commit away from being published.
  case $(realpath "$file")/ in
    "$root"/*)
      echo "sign-windows: $variable lies inside the source tree; keep keys elsewhere: $file" >&2
      exit 1
      ;;
  esac
done
command -v osslsigncode >/dev/null || {
  echo "sign-windows: osslsigncode is missing (Debian's osslsigncode)" >&2
  exit 1
}
[ "${1:-}" = --check ] && exit 0

: "${SOURCE_DATE_EPOCH:?sign-windows: SOURCE_DATE_EPOCH is not set}"
for program in "$@"; do
  # The password is read from its file, never put on a command line that others can list.
  osslsigncode sign -certs "$STARODAVKI_SIGN_CERT" -key "$STARODAVKI_SIGN_KEY" \
    ${STARODAVKI_SIGN_PASSWORD_FILE:+-readpass "$STARODAVKI_SIGN_PASSWORD_FILE"} \
    -h sha256 -n "Стародавки" -time "$SOURCE_DATE_EPOCH" -in "$program" -out "$program.signed" >/dev/null
  # Copied over, not moved: the program keeps its own mode.
  cp "$program.signed" "$program"
  rm "$program.signed"
done
