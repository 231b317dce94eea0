#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan+UBSan) and runs each for a
# while: scripts/fuzz.sh [seconds per target, default 300] [target names...].
# New inputs collect in build-fuzz/fuzz/long/<target>; a finding is saved
# there as crash-*, and the script exits non-zero. The test run runs the same
# targets for a few thousand inputs only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds="${1:-300}"
shift || true
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only -O1" \
  -DCORVANA_SANITIZE=ON -DCORVANA_FUZZ=ON -DCORVANA_TESTS=OFF -DCORVANA_BENCH=OFF >/dev/null
cmake --build build-fuzz --target corvana_fuzz -j"$(nproc)"
targets=("$@")
if ((${#targets[@]} == 0)); then
  for exe in build-fuzz/fuzz/fuzz_*; do targets+=("${exe##*/fuzz_}"); done
fi
jobs=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
failed=0
run() {
  local name=$1 out=build-fuzz/fuzz/long/$1
  mkdir -p "$out"
  local corpus=fuzz/corpus/$name
  [ -d "$corpus" ] || corpus=
  if SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build-fuzz/fuzz/fuzz_"$name" -max_total_time="$seconds" \
      -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/" \
      "$out" $corpus >"$out.log" 2>&1; then
    echo "fuzz $name: $(grep -c . <(ls "$out")) inputs, no finding"
  else
    echo "fuzz $name: FINDING, see $out.log and $out/crash-*"
    return 1
  fi
}
pids=()
for t in "${targets[@]}"; do
  while (( $(jobs -rp | wc -l) >= jobs )); do sleep 1; done
  run "$t" & pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done
exit "$failed"
