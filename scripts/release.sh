#!/bin/sh
# Makes a release of the checked-out commit:
#   scripts/release.sh [DIST]        default: dist in the source tree
# DIST then holds the Debian package, the Windows installer and zip, the web page's zip (the
# files to put on a static web server), the source archive (git archive of the commit) and
# SHA256SUMS. The tree must be clean: a release is made of
# a commit, nothing else. Every time stamp is the commit's time (SOURCE_DATE_EPOCH), so that
# anyone building the same commit gets the same files (scripts/check-reproducible.sh).
# Build folders: STARODAVKI_RELEASE_LINUX (default build-release) and STARODAVKI_RELEASE_WINDOWS
# (default build-windows, where scripts/build-windows.sh builds and CI has built already) and
# STARODAVKI_RELEASE_WEB (default build-web, where scripts/build-web.sh builds).
# Needs what scripts/setup-debian.sh test installs.
# Signing, with keys kept outside the tree: STARODAVKI_SIGN_CERT and STARODAVKI_SIGN_KEY (and
# STARODAVKI_SIGN_PASSWORD_FILE, for a key with a password) sign the Windows program, its installer
# and uninstaller (scripts/sign-windows.sh); STARODAVKI_GPG_KEY (a key in gpg's keyring, and
# STARODAVKI_GPG_PASSWORD_FILE) signs the sums, SHA256SUMS.asc. Without them the release is unsigned.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
absolute() {
  case $1 in
    /*) echo "$1" ;;
    *) echo "$root/$1" ;;
  esac
}
dist=$(absolute "${1:-dist}")
linux=$(absolute "${STARODAVKI_RELEASE_LINUX:-build-release}")
windows=$(absolute "${STARODAVKI_RELEASE_WINDOWS:-build-windows}")
web=$(absolute "${STARODAVKI_RELEASE_WEB:-build-web}")

cd "$root"
if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
  echo "release: the tree has changes; a release is made of a clean checkout of a commit:" >&2
  git status --short >&2
  exit 1
fi
commit=$(git rev-parse HEAD)
# Files and folders made by the build get the same modes whatever the caller's umask: the
# package's folders, and the members of the .deb, which CPack writes with the file's own mode.
umask 022
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH

# The keys are checked before anything is built.
unsigned=
if [ -n "${STARODAVKI_SIGN_CERT:-}${STARODAVKI_SIGN_KEY:-}" ]; then
  "$root/scripts/sign-windows.sh" --check
  STARODAVKI_SIGN_COMMAND=$root/scripts/sign-windows.sh
else
  STARODAVKI_SIGN_COMMAND=
  unsigned="the Windows files (no STARODAVKI_SIGN_CERT, STARODAVKI_SIGN_KEY)"
fi
export STARODAVKI_SIGN_COMMAND
if [ -n "${STARODAVKI_GPG_KEY:-}" ]; then
  gpg --batch --list-secret-keys "$STARODAVKI_GPG_KEY" >/dev/null || {
    echo "release: gpg has no secret key $STARODAVKI_GPG_KEY" >&2
    exit 1
  }
else
  unsigned="${unsigned:+$unsigned and }SHA256SUMS (no STARODAVKI_GPG_KEY)"
fi

# Resource files carry the commit's time, which the build cannot see change: made afresh,
# they also relink the programs, whose headers carry it too.
find "$linux" "$windows/program" "$web/program" -path '*/.rcc/qrc_*.cpp' -delete 2>/dev/null || true

# The Debian package, from a build of its own without tests.
cmake -S "$root" -B "$linux" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$linux" -j"$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$linux/CMakeCache.txt")
(cd "$linux" && rm -f ./*.deb && cpack -G DEB)

"$root/scripts/build-windows.sh" "$windows"
"$root/scripts/build-web.sh" "$web"

rm -rf "$dist"
mkdir -p "$dist"
cp "$linux"/starodavki_"$version"_*.deb "$windows/Starodavki-$version-win64-setup.exe" \
  "$windows/Starodavki-$version-win64.zip" "$dist/"
# Each pattern names one file of the build (its digest in the name), in a fixed order.
(cd "$web" && "$root/scripts/make-zip.py" "$dist/starodavki-$version-web.zip" starodavki.html loader.*.js \
  starodavki.*.js starodavki.*.js.gz starodavki.*.js.br starodavki.*.wasm starodavki.*.wasm.gz \
  starodavki.*.wasm.br service-worker.js starodavki.webmanifest starodavki.ico icon-192.png icon-512.png \
  licence-starodavki.txt licence-fonts-inter.txt licence-fonts-liberation2.txt licence-fonts-paratype.txt \
  licence-fonts-dejavu-core.txt)
git archive --format=tar.gz --prefix="starodavki-$version/" -o "$dist/starodavki-$version.tar.gz" "$commit"
(export LC_ALL=C && cd "$dist" && sha256sum -- * > SHA256SUMS)
if [ -n "${STARODAVKI_GPG_KEY:-}" ]; then
  (cd "$dist" && gpg --batch --yes --local-user "$STARODAVKI_GPG_KEY" \
    ${STARODAVKI_GPG_PASSWORD_FILE:+--pinentry-mode loopback --passphrase-file "$STARODAVKI_GPG_PASSWORD_FILE"} \
    --armor --detach-sign --output SHA256SUMS.asc SHA256SUMS)
fi
echo "release: $commit ($version) in $dist:"
cat "$dist/SHA256SUMS"
[ -z "$unsigned" ] || echo "release: unsigned: $unsigned"
