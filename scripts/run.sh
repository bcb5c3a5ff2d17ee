#!/bin/bash
# Installs what is missing, builds, and starts Kontira.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KONTIRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --if-missing
"$root/scripts/build.sh" "$build"
exec "$build/bin/Bilanko"
