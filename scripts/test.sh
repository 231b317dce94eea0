#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# every test under them, builds the benchmarks apart in release, and runs the
# fuzz targets (clang with libFuzzer, in build-fuzz) for a few thousand inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCORVANA_SANITIZE=ON -DCORVANA_BENCH=OFF >/dev/null
cmake --build build-test -j"$jobs"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANA_TESTS=OFF >/dev/null
cmake --build build-bench -j"$jobs"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" \
  -DCORVANA_SANITIZE=ON -DCORVANA_FUZZ=ON -DCORVANA_TESTS=OFF -DCORVANA_BENCH=OFF >/dev/null
cmake --build build-fuzz --target corvana_fuzz -j"$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build-test -j"$jobs" --output-on-failure --timeout 300
ctest --test-dir build-fuzz -j"$jobs" --output-on-failure --timeout 120
