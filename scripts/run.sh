#!/usr/bin/env bash
# Builds the game in release and starts it; arguments go to the game
# (for example --headless --autoplay --seed 7).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANA_TESTS=OFF -DCORVANA_BENCH=OFF >/dev/null
cmake --build build --target corvana -j"$(nproc)"
exec build/app/corvana "$@"
