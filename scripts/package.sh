#!/bin/bash
# Builds the Debian package kontira_<version>_<arch>.deb in the build folder
# (build/, or KONTIRA_BUILD_DIR), building only what the package holds: the
# program, the control library with its registry, the tasks and the documents.
# Install it with: sudo apt install ./build/kontira_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KONTIRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --if-missing
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target kontira_install -j "$(nproc)"
rm -f "$build"/kontira_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake)
ls "$build"/kontira_*.deb
