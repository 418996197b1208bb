#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the debug build (AddressSanitizer + UBSan) and runs every test,
# the real-window smoke runs under Xvfb included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake --preset debug-asan
cmake --build --preset debug-asan -j "$(nproc)"
ctest --preset debug-asan -j "$(nproc)"
