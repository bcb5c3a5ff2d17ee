#!/bin/bash
# Installs what is missing, builds, and runs every test, the end-to-end
# scenarios under Xvfb included.
#   test.sh              the normal build (folder build/)
#   test.sh --sanitize   a second build under AddressSanitizer and
#                        UndefinedBehaviorSanitizer (folder build-sanitize/),
#                        without benchmarks and end-to-end scenarios
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
start=$SECONDS
"$root/scripts/install-deps.sh" --if-missing
echo "== packages: $((SECONDS - start)) s"

if [ "${1:-}" = --sanitize ]; then
  build="${KONTIRA_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
  start=$SECONDS
  "$root/scripts/build.sh" "$build" -DKONTIRA_SANITIZE=ON -DKONTIRA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DKONTIRA_WERROR=ON
  echo "== build: $((SECONDS - start)) s"
  start=$SECONDS
  ctest --test-dir "$build" --output-on-failure -LE e2e -j "$jobs"
  echo "== tests: $((SECONDS - start)) s"
else
  build="${KONTIRA_BUILD_DIR:-$root/build}"
  start=$SECONDS
  "$root/scripts/build.sh" "$build" -DKONTIRA_WERROR=ON
  echo "== build: $((SECONDS - start)) s"
  start=$SECONDS
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
  echo "== tests: $((SECONDS - start)) s"
fi
