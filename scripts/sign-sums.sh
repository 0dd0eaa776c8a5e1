#!/bin/sh
# Signs a release's sums with gpg (a detached, armoured signature beside them) with the key that
# the environment names:
#   STARODAVKI_GPG_KEY            the key in gpg's keyring (its fingerprint is surest)
#   STARODAVKI_GPG_PASSWORD_FILE  the file holding its passphrase (when it has one)
#   scripts/sign-sums.sh FILE       writes FILE.asc
#   scripts/sign-sums.sh --check    proves them without the build: a scratch file signed with the
#                                   key and the passphrase verifies with gpgv against the public key
set -eu
root=$(cd "$(dirname "$0")/.." && pwd -P)
me=sign-sums
. "$root/scripts/secret-file.sh"

[ -n "${STARODAVKI_GPG_KEY:-}" ] || refuse "STARODAVKI_GPG_KEY is not set"
[ -z "${STARODAVKI_GPG_PASSWORD_FILE:-}" ] || secret_file STARODAVKI_GPG_PASSWORD_FILE

sign() { # FILE
  gpg --batch --yes --local-user "$STARODAVKI_GPG_KEY" \
    ${STARODAVKI_GPG_PASSWORD_FILE:+--pinentry-mode loopback --passphrase-file "$STARODAVKI_GPG_PASSWORD_FILE"} \
    --armor --detach-sign --output "$1.asc" "$1"
}

# gpg's agent may hold the passphrase from an earlier use, which would prove nothing of the file.
forget_passphrase() {
  gpg --batch --with-colons --with-keygrip --list-secret-keys "$STARODAVKI_GPG_KEY" |
    awk -F: '$1 == "grp" { print $10 }' | while read -r keygrip; do
      gpg-connect-agent "clear_passphrase --mode=normal $keygrip" /bye > /dev/null
    done
}

prove() {
  # The secret key itself lives in gpg's home folder.
  home=$(gpgconf --list-dirs homedir)
  case $(realpath "$home")/ in
    "$root"/*) refuse "gpg's home folder, which holds the secret key, lies inside the source tree: $home" ;;
  esac
  gpg --batch --list-secret-keys "$STARODAVKI_GPG_KEY" > /dev/null 2>&1 ||
    refuse "gpg has no secret key $STARODAVKI_GPG_KEY"
  [ -z "${STARODAVKI_GPG_PASSWORD_FILE:-}" ] || forget_passphrase
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/starodavki-sums.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  echo "Стародавки: a scratch file that proves the release key" > "$scratch/proof"
  sign "$scratch/proof" < /dev/null 2> "$scratch/gpg.log" || {
    echo "$me: gpg could not sign with $STARODAVKI_GPG_KEY${STARODAVKI_GPG_PASSWORD_FILE:+ and the passphrase in $STARODAVKI_GPG_PASSWORD_FILE}; gpg said:" >&2
    sed 's/^/  /' "$scratch/gpg.log" >&2
    exit 1
  }
  gpg --batch --export "$STARODAVKI_GPG_KEY" > "$scratch/key.gpg"
  gpgv --keyring "$scratch/key.gpg" "$scratch/proof.asc" "$scratch/proof" 2> "$scratch/gpgv.log" || {
    echo "$me: a file signed with $STARODAVKI_GPG_KEY does not verify with gpgv against its public key; gpgv said:" >&2
    sed 's/^/  /' "$scratch/gpgv.log" >&2
    exit 1
  }
}

if [ "${1:-}" = --check ]; then
  prove
else
  sign "${1:?sign-sums: the file to sign}"
fi
