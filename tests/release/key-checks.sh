#!/bin/sh
# Signing keys that cannot make a good signature are refused before anything is built, each
# within a minute, and a release that fails leaves no release folder, not even the one made
# before. Good keys reach the build, and a certificate that ends within 30 days is warned of.
# release.sh runs in a clean clone of this commit carrying this tree's scripts, with a stand-in
# cmake that notes that the build has begun and fails, so no row builds anything.
#   tests/release/key-checks.sh      exits 77 (skipped) without osslsigncode, gpg, openssl, NSIS or a
#                                    git checkout
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in osslsigncode gpg gpgv gpg-connect-agent openssl git; do
  command -v $tool > /dev/null || { echo "$tool is not installed"; exit 77; }
done
[ -f /usr/share/nsis/Stubs/zlib-amd64-unicode ] || { echo "NSIS is not installed"; exit 77; }
git -C "$root" rev-parse HEAD > /dev/null 2>&1 || { echo "the source is not a git checkout"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/starodavki-keys.XXXXXX")
export GNUPGHOME="$work/gnupg"
trap 'if [ -d "$GNUPGHOME" ]; then gpgconf --kill gpg-agent || true; fi; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT PIPE TERM
set -e

# Certificates with their own dates for the one RSA key, an RSA key of another, and an EC key.
keys=$work/keys
mkdir -m 700 "$keys"
. "$root/tests/release/throwaway-keys.sh"
echo "not the password" > "$keys/wrong-password"
echo "not the passphrase" > "$keys/wrong-passphrase"
openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$keys/other.key" 2> /dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -keyout "$keys/ec.key" \
  -out "$keys/ec.csr" -subj "/CN=Starodavki test signer" 2> /dev/null
issue expired "$keys/signer.csr" "-1 year" "-1 day"
issue future "$keys/signer.csr" "+1 day" "+1 year"
issue ending "$keys/signer.csr" "-1 year" "+10 days"
issue ec "$keys/ec.csr" "-1 day" "+1 year"

clone=$work/clone
git clone -q --no-local --no-checkout "$root" "$clone"
git -C "$clone" checkout -q --detach "$(git -C "$root" rev-parse HEAD)"
cp -R "$root/scripts/." "$clone/scripts/"
git -C "$clone" add -A scripts
git -C "$clone" -c user.name=test -c user.email=test@example.org commit -q -m "the scripts under test" > /dev/null || true
# Secrets in an ignored folder of the tree: they would still be one careless commit from publication.
inside=$clone/build-keys
mkdir -m 700 "$inside"
cp "$keys/signer.key" "$keys/password" "$keys/passphrase" "$inside/"
mkdir -m 700 "$inside/gnupg"

mkdir "$work/bin"
printf '#!/bin/sh\necho "$*" >> "%s"\nexit 1\n' "$work/built" > "$work/bin/cmake"
chmod +x "$work/bin/cmake"

status=0
fail() {
  echo "FAIL: $name: $*"
  sed 's/^/  | /' "$work/log"
  status=1
}
# Good keys come first: gpg's agent then holds the right passphrase when a wrong one is tried.
# NAME | OUTCOME (refused: before the build; builds: reaches it) | what it says | the variables it changes
while IFS='|' read -r name outcome says variables; do
  rm -f "$work/built"
  rm -rf "$work/dist" "$work/build-"*
  mkdir "$work/dist"
  echo "an earlier release" > "$work/dist/SHA256SUMS"
  started=$(date +%s)
  result=0
  # shellcheck disable=SC2086 # the variables are words without spaces
  env PATH="$work/bin:$PATH" STARODAVKI_RELEASE_LINUX="$work/build-linux" \
    STARODAVKI_RELEASE_WINDOWS="$work/build-windows" STARODAVKI_RELEASE_WEB="$work/build-web" \
    STARODAVKI_SIGN_CERT="$keys/good.pem" STARODAVKI_SIGN_KEY="$keys/signer.key" \
    STARODAVKI_SIGN_PASSWORD_FILE="$keys/password" STARODAVKI_SIGN_CA="$keys/ca.pem" \
    STARODAVKI_GPG_KEY="$fingerprint" STARODAVKI_GPG_PASSWORD_FILE="$keys/passphrase" \
    $variables timeout 60 "$clone/scripts/release.sh" "$work/dist" > "$work/log" 2>&1 < /dev/null || result=$?
  seconds=$(($(date +%s) - started))
  if [ $result -eq 124 ]; then
    fail "still running after a minute"
  elif [ $result -eq 0 ]; then
    fail "the release succeeded"
  elif [ "$outcome" = refused ] && [ -e "$work/built" ]; then
    fail "refused only once the build had begun"
  elif [ "$outcome" = builds ] && [ ! -e "$work/built" ]; then
    fail "refused good keys"
  elif [ -n "$says" ] && ! grep -q -F -- "$says" "$work/log"; then
    fail "it does not say \"$says\""
  elif [ "$outcome" = builds ] && [ -z "$variables" ] && grep -q warning "$work/log"; then
    fail "warned of good keys"
  elif [ -e "$work/dist" ] || [ -n "$(ls -d "$work/dist".* 2> /dev/null)" ]; then
    fail "a failed release left a release folder"
  else
    echo "ok: $name ($outcome, ${seconds} s)"
  fi
done <<END
good keys|builds||
expired certificate|refused|the certificate expired on|STARODAVKI_SIGN_CERT=$keys/expired.pem
certificate not yet valid|refused|the certificate is not valid before|STARODAVKI_SIGN_CERT=$keys/future.pem
wrong password|refused|does not open with the password in $keys/wrong-password|STARODAVKI_SIGN_PASSWORD_FILE=$keys/wrong-password
no password for a key that has one|refused|does not open without a password|STARODAVKI_SIGN_PASSWORD_FILE=
key not the certificate's|refused|the key $keys/other.key is not the certificate's|STARODAVKI_SIGN_KEY=$keys/other.key
EC key|refused|not RSA|STARODAVKI_SIGN_CERT=$keys/ec.pem STARODAVKI_SIGN_KEY=$keys/ec.key STARODAVKI_SIGN_PASSWORD_FILE=
chain to no root known here|refused|does not verify against /etc/ssl/certs/ca-certificates.crt|STARODAVKI_SIGN_CA=
wrong gpg passphrase|refused|gpg could not sign with $fingerprint|STARODAVKI_GPG_PASSWORD_FILE=$keys/wrong-passphrase
gpg key not in the keyring|refused|gpg has no secret key|STARODAVKI_GPG_KEY=0123456789ABCDEF0123456789ABCDEF01234567
signing key in the tree|refused|STARODAVKI_SIGN_KEY lies inside the source tree|STARODAVKI_SIGN_KEY=$inside/signer.key
password file in the tree|refused|STARODAVKI_SIGN_PASSWORD_FILE lies inside the source tree|STARODAVKI_SIGN_PASSWORD_FILE=$inside/password
gpg passphrase file in the tree|refused|STARODAVKI_GPG_PASSWORD_FILE lies inside the source tree|STARODAVKI_GPG_PASSWORD_FILE=$inside/passphrase
gpg home folder in the tree|refused|gpg's home folder, which holds the secret key, lies inside the source tree|GNUPGHOME=$inside/gnupg
certificate ending within 30 days|builds|warning: the certificate expires on|STARODAVKI_SIGN_CERT=$keys/ending.pem
END

# A DIST that holds what no release wrote is refused and kept whole, before anything is built.
rm -f "$work/built"
rm -rf "$work/dist"
mkdir -p "$work/dist/photos"
echo "a user's own" > "$work/dist/notes.txt"
name="a folder of one's own as DIST"
if env PATH="$work/bin:$PATH" timeout 60 "$clone/scripts/release.sh" "$work/dist" > "$work/log" 2>&1 < /dev/null; then
  fail "the release succeeded"
elif [ -e "$work/built" ]; then
  fail "refused only once the build had begun"
elif [ ! -f "$work/dist/notes.txt" ] || [ ! -d "$work/dist/photos" ]; then
  fail "the folder's own files were deleted"
elif ! grep -q -F "holds files no release wrote" "$work/log"; then
  fail "it does not say why"
else
  echo "ok: $name (refused)"
fi
exit $status
