# Sourced by the scripts that build Qt from Debian's own qt6-base source (for Windows, for the
# web). The caller sets: tool (its name, for messages), version (qt6-base's Debian version),
# work (a scratch folder, emptied first), apt_dir and source_dir inside it, and patches (a
# folder of *.patch files applied in order).

# deb-src lines for the Debian suites the system's apt sources name, in both formats:
# one-line (sources.list, *.list) and deb822 (*.sources). Other archives are left out.
system_source_lines() {
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[[:space:]]*deb\(-src\)\{0,1\}[[:space:]]\{1,\}/deb-src /p' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function flush(  i, u, s, nu, ns, opt) {
        if (types ~ /(^| )deb( |$)|deb-src/ && enabled != "no") {
          nu = split(uris, u, " "); ns = split(suites, s, " ")
          opt = signed != "" ? "[signed-by=" signed "] " : ""
          for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
            print "deb-src " opt u[i] " " s[j] " " components
        }
        types = uris = suites = components = signed = enabled = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "") }
      field == "types" { types = $0 } field == "uris" { uris = $0 } field == "suites" { suites = $0 }
      field == "components" { components = $0 } field == "signed-by" { signed = $0 }
      field == "enabled" { enabled = tolower($0) }
      END { flush() }' "$file"
  done | awk -v codename="$codename" '{
      line = $0; sub(/\[[^]]*\] /, "", line); split(line, w, " ")
      if (w[3] == codename || index(w[3], codename "-") == 1) print $0 }' | sort -u
}

mirror_source_lines() {
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")
  echo "deb-src [signed-by=$keyring] $STARODAVKI_DEBIAN_MIRROR $codename main"
  echo "deb-src [signed-by=$keyring] $STARODAVKI_DEBIAN_MIRROR $codename-updates main"
}

# The source, fetched through a private apt configuration: the system's own stays as it is.
# apt checks the files against the archive's signed index, dpkg-source against the .dsc.
fetch_source() {
  rm -rf "$work"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$source_dir"
  if [ -n "${STARODAVKI_DEBIAN_MIRROR:-}" ]; then
    mirror_source_lines > "$apt_dir/sources.list"
  else
    system_source_lines > "$apt_dir/sources.list"
  fi
  if [ ! -s "$apt_dir/sources.list" ]; then
    echo "$tool: the system's apt sources (/etc/apt/sources.list, /etc/apt/sources.list.d)" >&2
    echo "  name no Debian archive for this release; set STARODAVKI_DEBIAN_MIRROR to one" >&2
    exit 1
  fi
  set -- -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
    -o Dir::State::Status=/var/lib/dpkg/status -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)"
  apt-get "$@" -qq update >&2
  if ! (cd "$source_dir" && apt-get "$@" -qq source --download-only "qt6-base=$version" >&2); then
    echo "$tool: the archive does not offer qt6-base $version, the installed host Qt's version;" >&2
    echo "  set STARODAVKI_DEBIAN_MIRROR to an archive that has it (a snapshot archive keeps every version)" >&2
    exit 1
  fi
  (cd "$source_dir" && dpkg-source -x qt6-base_"${version#*:}".dsc qtbase >&2)
}

apply_patches() {
  for patch in "$patches"/*.patch; do
    [ -e "$patch" ] || continue
    echo "$tool: applying $(basename "$patch")" >&2
    patch -d "$source_dir/qtbase" -p1 --forward --batch < "$patch" >&2
  done
}

