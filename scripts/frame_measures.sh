#!/usr/bin/env bash
# Real-window measures under a private Xvfb: a scripted Classic game with the software renderer
# and with the default one, each reporting the game's own frame timings (--frame-report), then
# the CPU an untouched window takes once start-up is over; each set against its goal.
#   scripts/frame_measures.sh [BUILD_DIR] [FRAMES] [IDLE_SECONDS]
# BUILD_DIR (default build) must hold app/velmora_blocks and the content server; FRAMES
# (default 1800) bounds each scripted game; IDLE_SECONDS (default 10) is the idle sample.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
frames=${2:-1800}
idle_seconds=${3:-10}
game="$build/app/velmora_blocks"
server="$build/tools/content_server/content_server"
for f in "$game" "$server"; do
  [ -x "$f" ] || { echo "frame_measures: $f is not built" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "frame_measures: Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display number nobody holds.
display=""
for n in $(seq 70 99); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "frame_measures: no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

"$server" --port 0 --content data/Content >"$work/server.log" 2>&1 &
pids+=($!)
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's|^content_server: listening on http://127.0.0.1:\([0-9]*\)$|\1|p' "$work/server.log")
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "frame_measures: the content server did not start" >&2; exit 1; }

run_game() {  # name, then the game's extra options
  local name=$1
  shift
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --server "http://127.0.0.1:$port" \
    --data-dir "$work/player-$name" --seed 5 "$@" >"$work/$name.log" 2>&1 || true
}

# Warm: the first start fetches the served content; the measured ones start from it.
report() {  # name, goal for the p99 after start-up in ms
  local name=$1 goal=$2
  local start frames
  start=$(grep -o 'Start-up done.*' "$work/$name.log" | head -n 1 || true)
  frames=$(grep -o 'Frame times - .*' "$work/$name.log" | tail -n 1 || true)
  echo "$name: ${start:-no start-up line}"
  echo "$name: ${frames:-no frame report}"
  local p99
  p99=$(sed -n 's/.*after start-up ([0-9]* frames): p50 [0-9.]* ms, p99 \([0-9.]*\) ms.*/\1/p' \
    <<<"$frames")
  if [ -n "$p99" ]; then
    awk -v p="$p99" -v g="$goal" -v n="$name" \
      'BEGIN { printf "%s: p99 %.2f ms after start-up, goal under %s ms: %s\n", n, p, g, (p < g ? "met" : "NOT met") }'
  fi
}

for renderer in software default; do
  flags=()
  [ "$renderer" = software ] && flags=(--software-renderer)
  run_game "$renderer" "${flags[@]}" --frames 30
  run_game "$renderer" "${flags[@]}" --autoplay 1 --frames "$frames" --frame-report
done
report software 8
report default 4

# An untouched window: started, left alone until start-up and the opening have settled, then
# its CPU time over the sample.
hz=$(getconf CLK_TCK)
for renderer in software default; do
  flags=()
  [ "$renderer" = software ] && flags=(--software-renderer)
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --server "http://127.0.0.1:$port" \
    --data-dir "$work/player-$renderer" "${flags[@]}" >"$work/idle-$renderer.log" 2>&1 &
  idle_pid=$!
  pids+=("$idle_pid")
  sleep 5
  before=$(awk '{ print $14 + $15 }' "/proc/$idle_pid/stat")
  sleep "$idle_seconds"
  after=$(awk '{ print $14 + $15 }' "/proc/$idle_pid/stat")
  kill "$idle_pid" 2>/dev/null || true
  wait "$idle_pid" 2>/dev/null || true
  awk -v b="$before" -v a="$after" -v hz="$hz" -v s="$idle_seconds" -v r="$renderer" \
    'BEGIN { c = 100 * (a - b) / hz / s; printf "idle %s: %.1f%% of a core over %s s, goal under 5%%: %s\n", r, c, s, (c < 5 ? "met" : "NOT met") }'
done
