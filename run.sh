#!/usr/bin/env bash
# Set-up, build and start the game with its local content server. Extra arguments go to the
# game (./run.sh --help lists them); --server URL uses that server instead of starting one.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target velmora_blocks content_server

for arg in "$@"; do
  case "$arg" in
    --server|--server=*|--help|-h) exec build/app/velmora_blocks "$@" ;;
  esac
done

# The content server on a free loopback port, stopped however the game ends.
server_log=$(mktemp)
build/tools/content_server/content_server --port 0 --content data/Content >"$server_log" 2>&1 &
server_pid=$!
cleanup() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  rm -f "$server_log"
}
trap cleanup EXIT INT TERM

port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's|^content_server: listening on http://127.0.0.1:\([0-9]*\)$|\1|p' "$server_log")
  [ -n "$port" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run: the content server did not start:" >&2
    cat "$server_log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "run: the content server did not report its port" >&2
  exit 1
fi

# Answering, not only listening: one real request for the version file.
answers() {
  ( exec 3<>"/dev/tcp/127.0.0.1/$port" &&
    printf 'GET /xv/v1.0.6/app/version_linux.json HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >&3 &&
    head -n 1 <&3 ) 2>/dev/null | grep -q ' 200 '
}
answered=""
for _ in $(seq 1 100); do
  if answers; then answered=yes; break; fi
  sleep 0.05
done
if [ -z "$answered" ]; then
  echo "run: the content server on port $port does not answer" >&2
  exit 1
fi

echo "run: content server at http://127.0.0.1:$port"
build/app/velmora_blocks --server "http://127.0.0.1:$port" "$@"
