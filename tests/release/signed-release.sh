#!/bin/sh
# A signed release: with a throwaway code-signing certificate (from a throwaway CA) and gpg key,
# made here, scripts/release.sh signs the program in the zip and in the installer, the installer and
# its uninstaller, and the sums. Every Authenticode signature must verify against that CA and not
# without it; the program with its signature removed must be the unsigned program byte for byte; the
# files that nothing signs must be those of the unsigned release; SHA256SUMS.asc must verify with
# gpgv against the key alone.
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

# The certificates, outside the tree as release.sh requires; the key has a password, read from a file.
keys=$work/keys
mkdir -m 700 "$keys"
cat > "$keys/openssl.cnf" <<'END'
[req]
distinguished_name = name
prompt = no
[name]
CN = Throwaway test CA
[ca]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign
subjectKeyIdentifier = hash
[signer]
basicConstraints = critical, CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
END
openssl req -x509 -config "$keys/openssl.cnf" -extensions ca -newkey rsa:2048 -noenc \
  -keyout "$keys/ca.key" -out "$keys/ca.pem" -days 60 2>/dev/null
echo "a throwaway password" > "$keys/password"
openssl req -newkey rsa:2048 -keyout "$keys/signer.key" -passout "file:$keys/password" \
  -out "$keys/signer.csr" -subj "/CN=Starodavki test signer" 2>/dev/null
openssl x509 -req -in "$keys/signer.csr" -CA "$keys/ca.pem" -CAkey "$keys/ca.key" -CAcreateserial \
  -days 60 -extfile "$keys/openssl.cnf" -extensions signer -out "$keys/signer.pem" 2>/dev/null
export GNUPGHOME="$work/gnupg"
mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key "Starodavki test <test@example.org>" ed25519 sign 1d
fingerprint=$(gpg --batch --with-colons --list-secret-keys | awk -F: '$1 == "fpr" { print $10; exit }')
gpg --batch --export "$fingerprint" > "$keys/release-key.gpg"

# The Windows tests are left out: the program is the same file either way.
STARODAVKI_SIGN_CERT=$keys/signer.pem STARODAVKI_SIGN_KEY=$keys/signer.key \
  STARODAVKI_SIGN_PASSWORD_FILE=$keys/password STARODAVKI_SIGN_CA=$keys/ca.pem STARODAVKI_GPG_KEY=$fingerprint \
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
