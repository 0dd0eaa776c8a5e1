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
# STARODAVKI_SIGN_PASSWORD_FILE, for a key with a password; STARODAVKI_SIGN_CA, the root of its
# chain) sign the Windows program, its installer and uninstaller (scripts/sign-windows.sh);
# STARODAVKI_GPG_KEY (a key in gpg's keyring, and STARODAVKI_GPG_PASSWORD_FILE) signs the sums,
# SHA256SUMS.asc (scripts/sign-sums.sh). Without them the release is unsigned. Each key is proven
# before anything is built. A release that fails leaves no DIST: the earlier one goes at the start
# (a DIST that holds anything else is refused),
# and the new one is put together beside it and moved into place once it is whole.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
absolute() {
  case $1 in
    /*) echo "$1" ;;
    *) echo "$root/$1" ;;
  esac
}
target=$(absolute "${1:-dist}")
linux=$(absolute "${STARODAVKI_RELEASE_LINUX:-build-release}")
windows=$(absolute "${STARODAVKI_RELEASE_WINDOWS:-build-windows}")
web=$(absolute "${STARODAVKI_RELEASE_WEB:-build-web}")

# Only a folder of release files is removed: DIST named by mistake (a home, the tree, a folder
# of one's own) is refused and left as it is.
if [ -e "$target" ]; then
  if [ ! -d "$target" ] || [ -n "$(find "$target" -mindepth 1 \( -type d -o \( ! -name 'starodavki*' \
      ! -name 'Starodavki*' ! -name 'SHA256SUMS*' \) \) -print -quit)" ]; then
    echo "release: $target holds files no release wrote; name another folder, or empty it yourself" >&2
    exit 1
  fi
  rm -rf "$target"
fi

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

# Each key signs a scratch file, which is verified, before anything is built.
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
  "$root/scripts/sign-sums.sh" --check
else
  unsigned="${unsigned:+$unsigned and }SHA256SUMS (no STARODAVKI_GPG_KEY)"
fi

mkdir -p "$(dirname "$target")"
dist=$(mktemp -d "$target.partial.XXXXXX")
trap 'rm -rf "$dist"' EXIT
trap 'exit 1' HUP INT TERM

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
[ -z "${STARODAVKI_GPG_KEY:-}" ] || "$root/scripts/sign-sums.sh" "$dist/SHA256SUMS"
# mktemp made the folder the owner's alone.
chmod 755 "$dist"
mv -T "$dist" "$target"
echo "release: $commit ($version) in $target:"
cat "$target/SHA256SUMS"
[ -z "$unsigned" ] || echo "release: unsigned: $unsigned"
