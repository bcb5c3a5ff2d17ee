#!/bin/bash
# Installs what is missing, builds what the program needs (the program, the
# control library and its registry, the task files), and starts Kontira.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KONTIRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --if-missing
cmake -S "$root" -B "$build" -G Ninja
# Bilanko depends on the control library (registered once built) and the tasks.
cmake --build "$build" --target Bilanko -j "$(nproc)"
exec "$build/bin/Bilanko"
