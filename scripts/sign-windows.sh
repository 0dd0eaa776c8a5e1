#!/bin/sh
# Signs Windows programs in place (Authenticode, with Debian's osslsigncode) with the code-signing
# certificate and key that the environment names:
#   STARODAVKI_SIGN_CERT           the certificate, PEM, with its chain up to the CA (leaf first)
#   STARODAVKI_SIGN_KEY            its private key, PEM, RSA
#   STARODAVKI_SIGN_PASSWORD_FILE  the file holding the key's password (when the key has one)
#   STARODAVKI_SIGN_CA             the root certificate the chain leads to (default: the system's)
#   scripts/sign-windows.sh FILE...
#   scripts/sign-windows.sh --check     proves them without the build: the certificate is valid
#                                       now (a warning when it ends within 30 days), its key is RSA,
#                                       and a scratch program signed with them verifies against the CA
# The signing time is SOURCE_DATE_EPOCH, and no time-stamp server is asked: the same file signed
# with the same key is the same, byte for byte.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd -P)
me=sign-windows
. "$root/scripts/secret-file.sh"

for variable in STARODAVKI_SIGN_CERT STARODAVKI_SIGN_KEY; do
  eval "[ -n \"\${$variable:-}\" ]" || refuse "$variable is not set"
  secret_file $variable
done
[ -z "${STARODAVKI_SIGN_PASSWORD_FILE:-}" ] || secret_file STARODAVKI_SIGN_PASSWORD_FILE
command -v osslsigncode >/dev/null || refuse "osslsigncode is missing (Debian's osslsigncode)"

# The password is read from its file, never put on a command line that others can list; and
# osslsigncode is kept from the terminal, where a password typed would prove nothing of the file.
sign() { # IN OUT [osslsigncode's options]
  in=$1 out=$2
  shift 2
  setsid -w osslsigncode sign -certs "$STARODAVKI_SIGN_CERT" -key "$STARODAVKI_SIGN_KEY" \
    ${STARODAVKI_SIGN_PASSWORD_FILE:+-readpass "$STARODAVKI_SIGN_PASSWORD_FILE"} \
    -h sha256 -n "Стародавки" "$@" -in "$in" -out "$out" < /dev/null
}

leaf() {
  openssl x509 -in "$STARODAVKI_SIGN_CERT" -noout "$@"
}

check_dates() {
  not_before=$(leaf -startdate | cut -d= -f2)
  not_after=$(leaf -enddate | cut -d= -f2)
  [ "$(date -u -d "$not_before" +%s)" -le "$(date +%s)" ] ||
    refuse "the certificate is not valid before $not_before: $STARODAVKI_SIGN_CERT"
  leaf -checkend 0 > /dev/null || refuse "the certificate expired on $not_after: $STARODAVKI_SIGN_CERT"
  # Without a time stamp, Windows trusts a signature only while the certificate is valid.
  leaf -checkend $((30 * 24 * 60 * 60)) > /dev/null ||
    echo "$me: warning: the certificate expires on $not_after, within 30 days; Windows trusts its signatures only until then" >&2
}

# ECDSA's and RSA-PSS's signatures are random: the same files signed twice would differ, and a
# signed release could not be rebuilt to the byte. RSA's PKCS #1 v1.5 signatures are not.
check_rsa() {
  algorithm=$(leaf -text | sed -n 's/^ *Public Key Algorithm: *//p' | head -n 1)
  [ "$algorithm" = rsaEncryption ] ||
    refuse "the certificate's key is $algorithm, not RSA: its signatures differ each time, so a signed release could not be checked as reproducible"
}

# Why osslsigncode could not sign, told by openssl alone.
diagnose() { # LOG
  password=pass:
  [ -z "${STARODAVKI_SIGN_PASSWORD_FILE:-}" ] || password=file:$STARODAVKI_SIGN_PASSWORD_FILE
  if ! openssl pkey -in "$STARODAVKI_SIGN_KEY" -passin "$password" -noout < /dev/null 2> /dev/null; then
    if [ -n "${STARODAVKI_SIGN_PASSWORD_FILE:-}" ]; then
      reason="the key does not open with the password in $STARODAVKI_SIGN_PASSWORD_FILE (a wrong password?)"
    else
      reason="the key does not open without a password (STARODAVKI_SIGN_PASSWORD_FILE is not set)"
    fi
  elif [ "$(openssl pkey -in "$STARODAVKI_SIGN_KEY" -passin "$password" -pubout)" != "$(leaf -pubkey)" ]; then
    reason="the key $STARODAVKI_SIGN_KEY is not the certificate's"
  else
    reason="osslsigncode could not sign with them"
  fi
  echo "$me: $reason; osslsigncode said:" >&2
  grep -v -e ':error:' -e 'pass phrase:' "$1" | sed 's/^/  /' >&2
  exit 1
}

prove() {
  leaf > /dev/null 2>&1 || refuse "STARODAVKI_SIGN_CERT holds no PEM certificate: $STARODAVKI_SIGN_CERT"
  check_rsa
  check_dates
  ca=${STARODAVKI_SIGN_CA:-/etc/ssl/certs/ca-certificates.crt}
  [ -f "$ca" ] || refuse "STARODAVKI_SIGN_CA names no file: $ca"
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/starodavki-sign.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  # Any PE file proves the keys; NSIS's stub is one that needs no build.
  stub=/usr/share/nsis/Stubs/zlib-amd64-unicode
  [ -f "$stub" ] || refuse "NSIS's stub $stub is missing (Debian's nsis)"
  sign "$stub" "$scratch/signed.exe" > "$scratch/sign.log" 2>&1 || diagnose "$scratch/sign.log"
  # Newer osslsigncode would fetch the certificate's revocation lists; no server is asked here.
  offline=
  if osslsigncode -h 2>&1 | grep -q -- -ignore-crl; then
    offline=-ignore-crl
  fi
  osslsigncode verify $offline -CAfile "$ca" -in "$scratch/signed.exe" > "$scratch/verify.log" 2>&1 || {
    echo "$me: a program signed with them does not verify against $ca (STARODAVKI_SIGN_CA names the root of the certificate's chain); osslsigncode said:" >&2
    grep -i -E 'error|fail|unable' "$scratch/verify.log" | grep -v ':error:' | sed 's/^/  /' >&2
    exit 1
  }
}

if [ "${1:-}" = --check ]; then
  prove
  exit 0
fi
: "${SOURCE_DATE_EPOCH:?sign-windows: SOURCE_DATE_EPOCH is not set}"
for program in "$@"; do
  sign "$program" "$program.signed" -time "$SOURCE_DATE_EPOCH" > /dev/null
  # Copied over, not moved: the program keeps its own mode.
  cp "$program.signed" "$program"
  rm "$program.signed"
done
