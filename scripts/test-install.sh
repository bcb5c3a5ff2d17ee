#!/bin/bash
# Checks Kontira as an installed program: builds the Debian package, installs
# the tree into a temporary prefix with "cmake --install", validates the
# desktop entry and the AppStream metadata, runs lintian on the package
# (errors fail), and runs the scenario tests/e2e/test_installed.py on the
# installed prefix and on the package's contents unpacked into a temporary
# root. Each installed tree must be byte for byte the same afterwards.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KONTIRA_BUILD_DIR:-$root/build}"
id=cz.kontira.Kontira
"$root/scripts/install-deps.sh" --if-missing

"$root/scripts/package.sh"
debs=("$build"/kontira_*.deb)
deb="${debs[0]}"

work="$(mktemp -d "${TMPDIR:-/tmp}/kontira-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
unpacked="$work/root"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
dpkg-deb -x "$deb" "$unpacked"

# The layout the program expects, and no catalogue beside the built-in tasks.
for tree in "$prefix" "$unpacked/usr"; do
  echo "== $tree"
  for f in bin/kontira lib/kontira/libRava.so lib/kontira/Rava.classes \
           share/kontira/Otazky/ZmenyVRozvazeA.txt share/kontira/Otazky/ZmenyVRozvazeB.txt \
           share/kontira/Otazky/RozAVyslA.txt share/applications/$id.desktop \
           share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
           share/doc/kontira/copyright share/doc/kontira/changelog.gz share/man/man1/kontira.1.gz \
           bin/kontira-trida share/man/man1/kontira-trida.1.gz; do
    [ -f "$tree/$f" ] || { echo "missing: $tree/$f" >&2; exit 1; }
  done
  [ -x "$tree/bin/kontira" ] || { echo "not executable: $tree/bin/kontira" >&2; exit 1; }
  # The class's command runs from where it lies.
  "$tree/bin/kontira-trida" --help >/dev/null
  if [ -n "$(find "$tree/share/kontira/Otazky" -iname 'ukoly.cfg')" ]; then
    echo "a catalogue is installed in $tree/share/kontira/Otazky" >&2
    exit 1
  fi
  # Relocatable: no path of the source or build tree is built in.
  if grep -rlF -e "$root" -e "$build" "$tree"; then
    echo "the files above name the source or build folder" >&2
    exit 1
  fi
  desktop-file-validate "$tree/share/applications/$id.desktop"
  echo "desktop-file-validate: no errors"
  appstreamcli validate --no-net "$tree/share/metainfo/$id.metainfo.xml"
done

# The metadata with the desktop entry and the icon it names, as installed.
appstreamcli validate-tree --no-net "$unpacked"

# The class's server and the results database are reached through drivers
# nothing links.
for driver in libqt6sql6-psql libqt6sql6-sqlite; do
  dpkg-deb -f "$deb" Depends | grep -q "$driver" ||
    { echo "the package does not depend on $driver" >&2; exit 1; }
done

echo "== lintian $(basename "$deb")"
lintian --display-info --fail-on error "$deb"
echo "lintian: no errors"

# Names, types, modes, link targets and contents of every entry of a tree.
listing() {
  (cd "$1" && find . -printf '%y %m %p -> %l\n' | LC_ALL=C sort &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}

export KONTIRA_E2E_ARTIFACTS="$build/e2e-artifacts"
scenario() {
  local tree="$1"
  shift
  listing "$tree" >"$work/before"
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
    /usr/bin/python3 "$root/tests/e2e/test_installed.py" "$tree" "$@"
  listing "$tree" >"$work/after"
  if ! diff -u "$work/before" "$work/after"; then
    echo "the installed tree $tree changed while the program ran" >&2
    exit 1
  fi
  echo "$tree: unchanged ($(wc -l <"$work/before") entries)"
}
echo "== the installed prefix"
scenario "$prefix"
echo "== the package's contents, the data folder under the home folder"
scenario "$unpacked/usr" --home-data
