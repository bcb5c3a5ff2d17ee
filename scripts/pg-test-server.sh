#!/bin/bash
# A throw-away PostgreSQL 15 server for the class tests and benchmarks.
#   pg-test-server.sh start STATE_DIR   starts a server, writes STATE_DIR/server.env
#   pg-test-server.sh stop STATE_DIR    stops it and removes its folder
#
# The server lives in a temporary folder, listens on a free port of
# 127.0.0.1 and on a socket inside that folder, and runs as an unprivileged
# user: as root (CI) the system user "postgres" of Debian's package (created
# when missing), otherwise the caller. Connections through the socket are
# trusted (the folder is open to its owner only); over TCP every login needs
# its password (SCRAM). The role "spravce" may create roles and databases,
# as a school's class administrator would, and is no superuser.
#
# With KONTIRA_PG_SSL_DIR set to a folder holding server.crt and server.key,
# the server speaks TLS with that certificate, and over TCP takes encrypted
# connections only.
#
# server.env holds KEY=VALUE lines: KONTIRA_PG_DIR, KONTIRA_PG_HOST (the
# socket folder), KONTIRA_PG_PORT, KONTIRA_PG_ADMIN, KONTIRA_PG_SUPERUSER.
set -euo pipefail

usage() {
  echo "usage: $0 start|stop STATE_DIR" >&2
  exit 2
}
[ $# -eq 2 ] || usage
command="$1"
state_dir="$2"
state="$state_dir/server.env"

bindir="${KONTIRA_PG_BINDIR:-/usr/lib/postgresql/15/bin}"
if [ ! -x "$bindir/initdb" ]; then
  echo "PostgreSQL 15 is not installed (no $bindir/initdb): run scripts/install-deps.sh" >&2
  exit 1
fi

# Runs a command as the server's user.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$owner" -- "$@"
  else
    "$@"
  fi
}

owner_for_this_caller() {
  if [ "$(id -u)" -ne 0 ]; then
    id -un
    return
  fi
  if ! getent passwd postgres >/dev/null; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
      --shell /usr/sbin/nologin postgres
  fi
  echo postgres
}

stop_server() {
  local dir="$1"
  [ -n "$dir" ] && [ -d "$dir" ] || return 0
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$dir/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}

read_state() {
  [ -f "$state" ] || return 1
  dir="$(sed -n 's/^KONTIRA_PG_DIR=//p' "$state")"
  owner="$(sed -n 's/^KONTIRA_PG_OWNER=//p' "$state")"
  [ -n "$owner" ] || owner="$(owner_for_this_caller)"
}

case "$command" in
  stop)
    if read_state; then
      stop_server "$dir"
      rm -f "$state"
    fi
    ;;
  start)
    # A server left by a run that was killed before its cleanup.
    if read_state; then
      stop_server "$dir"
      rm -f "$state"
    fi
    owner="$(owner_for_this_caller)"
    mkdir -p "$state_dir"
    dir="$(mktemp -d "${TMPDIR:-/tmp}/kontira-pg.XXXXXX")"
    started=""
    trap '[ -n "$started" ] || stop_server "$dir"' EXIT
    chmod 700 "$dir"
    mkdir "$dir/sock"
    if [ "$(id -u)" -eq 0 ]; then
      chown -R "$owner:" "$dir"
    fi
    as_owner "$bindir/initdb" -D "$dir/data" -U postgres -E UTF8 --locale=C.UTF-8 \
      --auth-local=trust --auth-host=scram-sha-256 --no-sync >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    tcp=host
    if [ -n "${KONTIRA_PG_SSL_DIR:-}" ]; then
      tcp=hostssl
      for f in server.crt server.key; do
        cp "$KONTIRA_PG_SSL_DIR/$f" "$dir/data/$f"
        if [ "$(id -u)" -eq 0 ]; then
          chown "$owner:" "$dir/data/$f"
        fi
        chmod 600 "$dir/data/$f"
      done
      as_owner tee -a "$dir/data/postgresql.conf" >/dev/null <<'EOF'
ssl = on
ssl_cert_file = 'server.crt'
ssl_key_file = 'server.key'
EOF
    fi
    as_owner tee "$dir/data/pg_hba.conf" >/dev/null <<EOF
local all all trust
$tcp all all 127.0.0.1/32 scram-sha-256
EOF
    # Speed over durability: the data is thrown away.
    as_owner tee -a "$dir/data/postgresql.conf" >/dev/null <<EOF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir/sock'
unix_socket_permissions = 0700
max_connections = 100
shared_buffers = 32MB
fsync = off
synchronous_commit = off
full_page_writes = off
password_encryption = 'scram-sha-256'
EOF
    # A free port: a random one tried, another when it is taken.
    port=""
    for attempt in $(seq 1 20); do
      try=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
      if as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-p $try" start >/dev/null 2>&1; then
        port="$try"
        break
      fi
      if ! grep -q "could not bind\|could not create lock file\|Address already in use" \
        "$dir/server.log" 2>/dev/null; then
        cat "$dir/server.log" >&2 || true
        exit 1
      fi
      : >"$dir/server.log"
    done
    [ -n "$port" ] || { echo "no free port found for the test server" >&2; exit 1; }
    as_owner "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/sock" -p "$port" -U postgres \
      -d postgres -c "CREATE ROLE spravce LOGIN CREATEROLE CREATEDB" >/dev/null
    {
      echo "KONTIRA_PG_DIR=$dir"
      echo "KONTIRA_PG_HOST=$dir/sock"
      echo "KONTIRA_PG_PORT=$port"
      echo "KONTIRA_PG_ADMIN=spravce"
      echo "KONTIRA_PG_SUPERUSER=postgres"
      echo "KONTIRA_PG_BINDIR=$bindir"
      echo "KONTIRA_PG_OWNER=$owner"
    } >"$state.tmp"
    mv "$state.tmp" "$state"
    started=yes
    echo "PostgreSQL test server on 127.0.0.1:$port and $dir/sock"
    ;;
  *) usage ;;
esac
