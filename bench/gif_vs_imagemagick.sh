#!/usr/bin/env bash
# GIF export of the replay against ImageMagick: our encoder (bench/gif_bench)
# and `convert` encode the same 100 frames, ImageMagick from PNGs. Installs
# ImageMagick when the real one is missing; only this script does.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! convert -version 2>/dev/null | grep -q ImageMagick; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq imagemagick
fi
convert=$(command -v /usr/bin/convert || command -v convert)
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANA_TESTS=OFF >/dev/null
cmake --build build-bench --target gif_bench -j8 >/dev/null
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
export SDL_VIDEODRIVER=dummy
CORVANA_GIF_FRAMES_DIR="$frames" build-bench/bench/gif_bench --benchmark_format=json >"$frames/ours.json"
ours=$(python3 -c "import json,sys; b=json.load(open(sys.argv[1]))['benchmarks'][0]; print(b['real_time'])" "$frames/ours.json")
start=$(date +%s.%N)
"$convert" -delay 6 -loop 0 "$frames"/frame_*.png "$frames/im.gif"
end=$(date +%s.%N)
theirs=$(python3 -c "print(($end - $start) * 1000)")
python3 -c "o=$ours; t=$theirs; print(f'ours: {o:.1f} ms  ImageMagick convert: {t:.1f} ms  ratio: {t/o:.1f}x')"
