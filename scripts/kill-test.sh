#!/usr/bin/env bash
# The long kill test: the game killed with SIGKILL 100 times (or $1) at
# random moments of a match and of its store's writes, restarted each time;
# the save must stay whole and keep every completed write. The test run
# does the same with a handful of kills. CORVANA_KILL_SEED repeats a run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCORVANA_SANITIZE=ON -DCORVANA_BENCH=OFF >/dev/null
cmake --build build-test --target test_shell -j"$(nproc)"
CORVANA_KILL_ROUNDS="${1:-100}" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  build-test/tests/test_shell --gtest_filter='KillTest.*'
