#!/bin/bash
# Installs every Debian 12 package that the build, the tests, the benchmarks
# and the end-to-end tests need. Safe to run again. Needs root; with
# --if-missing it does nothing when everything is installed already, and asks
# for root through sudo only when something is missing.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6printsupport6 qt6-qpa-plugins libgl1-mesa-dev
  # "Moje výsledky": every run kept in SQLite through the toolkit's driver,
  # and the charts of a student's progress
  libqt6sql6-sqlite qt6-charts-dev
  # the toolkit's own texts in Czech
  qt6-translations-l10n
  # the class on the school's server: the toolkit's PostgreSQL driver, libpq
  # (a connection's socket), a PostgreSQL 15 server that the class tests start
  # in a temporary folder, and openssl for the certificates of the TLS scenario
  libqt6sql6-psql libpq-dev postgresql-15 openssl
  # unit tests, benchmarks, sanitizer and fuzzing builds
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  # end-to-end tests: a virtual X server, the accessibility bus, input, screenshots
  xvfb xauth x11-utils xdotool imagemagick poppler-utils
  at-spi2-core python3 python3-pyatspi dbus dbus-x11
  # fonts for the forms
  fonts-dejavu-core
  # the Debian package and the checks of the installed program
  dpkg-dev file lintian desktop-file-utils appstream
)

missing() {
  local p
  for p in "${packages[@]}"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" = installed ] || echo "$p"
  done
}

if [ "${1:-}" = --if-missing ]; then
  todo="$(missing)"
  [ -z "$todo" ] && exit 0
  echo "Missing packages:" $todo
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
      exec sudo "$0"
    fi
    echo "Run this as root: $0" >&2
    exit 1
  fi
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Run this as root (for example: sudo $0)" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y "${packages[@]}"
