#!/usr/bin/env bash
# Set-up, build and start the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target velmora_blocks
exec build/app/velmora_blocks "$@"
