#!/usr/bin/env bash
# The soak benchmark: 1,000 seeded headless matches over every mode (or $1),
# in the release benchmarks build; then the match benchmark, whose ratio to
# bare Box2D is recorded beside the soak figures in bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANA_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)"
CORVANA_SOAK_MATCHES="${1:-1000}" build-bench/bench/soak_bench
build-bench/bench/match_bench
