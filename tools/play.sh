#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the release build and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake --preset release -DHEXFALL_TESTS=OFF -DHEXFALL_BENCH=OFF
cmake --build --preset release -j "$(nproc)" --target hexfall
exec ./build/release/src/hexfall "$@"
