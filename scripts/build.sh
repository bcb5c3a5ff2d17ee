#!/bin/bash
# Configures and builds the whole project: build.sh <build folder> [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: build.sh <build folder> [cmake options...]}"
shift
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" -j "$(nproc)"
