#!/bin/sh
# A signed release: with a throwaway code-signing certificate (from a throwaway CA, its key with a
# password) and gpg key (with a passphrase), made here, scripts/release.sh signs the program in the
# zip and in the installer, the installer and its uninstaller, and the sums. Every Authenticode
# signature must verify against that CA and not without it; the program with its signature removed
# must be the unsigned program byte for byte; the files that nothing signs must be those of the
# unsigned release; SHA256SUMS.asc must verify with gpgv against the key alone.
#   tests/release/signed-release.sh [UNSIGNED]    UNSIGNED: the dist folder of the unsigned release of
#                                                 this commit (CI passes its own); without it, the
#                                                 unsigned release is made here first
# It builds in release.sh's build folders, so that after a release only the packing is done again.
# Needs what scripts/setup-debian.sh test installs, and a clean tree, as release.sh does.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/starodavki-signed.XXXXXX")
# gpg's agent, started for the throwaway key's folder, goes with it.
trap 'if [ -d "$work/gnupg" ]; then GNUPGHOME=$work/gnupg gpgconf --kill gpg-agent || true; fi; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT PIPE TERM
if [ $# -ge 1 ]; then
  unsigned=$(cd "$1" && pwd)
else
  unsigned=$work/unsigned
  "$root/scripts/release.sh" "$unsigned"
fi
fail() {
  echo "signed-release: $*" >&2
  exit 1
}

# The keys, outside the tree as release.sh requires, with a password and a passphrase read from files.
keys=$work/keys
mkdir -m 700 "$keys"
export GNUPGHOME="$work/gnupg"
. "$root/tests/release/throwaway-keys.sh"
gpg --batch --export "$fingerprint" > "$keys/release-key.gpg"

# The Windows tests are left out: the program is the same file either way.
STARODAVKI_SIGN_CERT=$keys/good.pem STARODAVKI_SIGN_KEY=$keys/signer.key \
  STARODAVKI_SIGN_PASSWORD_FILE=$keys/password STARODAVKI_SIGN_CA=$keys/ca.pem \
  STARODAVKI_GPG_KEY=$fingerprint STARODAVKI_GPG_PASSWORD_FILE=$keys/passphrase \
  STARODAVKI_WINDOWS_TESTS=OFF "$root/scripts/release.sh" "$work/signed" > "$work/release.log" 2>&1 || {
  cat "$work/release.log"
  fail "the signed release failed"
}
grep -q "^release: unsigned" "$work/release.log" && fail "a release given keys says it is unsigned"
grep "^sign-windows: warning" "$work/release.log" && fail "a release with good keys warns"

signed=$work/signed
version=$(sed -n 's/^project(starodavki VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
installer=Starodavki-$version-win64-setup.exe
zip=Starodavki-$version-win64.zip
for name in $(ls "$unsigned"); do
  [ -f "$signed/$name" ] || fail "$name is missing from the signed release"
  case $name in
    "$installer" | "$zip" | SHA256SUMS) ;;
    *) cmp -s "$unsigned/$name" "$signed/$name" || fail "$name differs, though nothing signs it" ;;
  esac
done

mkdir "$work/zip" "$work/installer" "$work/unsigned-zip"
unzip -q "$signed/$zip" -d "$work/zip"
unzip -q "$unsigned/$zip" -d "$work/unsigned-zip"
7zz x -y -o"$work/installer" "$signed/$installer" > /dev/null
for program in "$signed/$installer" "$work/zip/starodavki.exe" "$work/installer/bin/starodavki.exe" \
  "$work/installer/Uninstall.exe"; do
  osslsigncode verify -CAfile "$keys/ca.pem" -in "$program" > "$work/verify.log" 2>&1 || {
    cat "$work/verify.log"
    fail "$program does not verify against the test CA"
  }
  grep -q "Signing time: .* GMT" "$work/verify.log" || fail "$program carries no signing time"
  # Against the system's CAs alone, which do not know the throwaway one, it must fail.
  if osslsigncode verify -in "$program" > /dev/null 2>&1; then
    fail "$program verifies without the CA that issued its certificate"
  fi
  echo "signed-release: verified: ${program#"$work/"}"
done
cmp "$work/zip/starodavki.exe" "$work/installer/bin/starodavki.exe" ||
  fail "the installer's program is not the zip's"
osslsigncode remove-signature -in "$work/zip/starodavki.exe" -out "$work/removed.exe" > /dev/null
cmp "$work/removed.exe" "$work/unsigned-zip/starodavki.exe" ||
  fail "the signed program without its signature is not the unsigned one"
echo "signed-release: the signed program without its signature is the unsigned one, byte for byte"

(cd "$signed" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the signed files"
gpgv --keyring "$keys/release-key.gpg" "$signed/SHA256SUMS.asc" "$signed/SHA256SUMS" 2> "$work/gpgv.log" || {
  cat "$work/gpgv.log"
  fail "SHA256SUMS.asc does not verify"
}
echo "signed-release: SHA256SUMS.asc verifies with gpgv"
