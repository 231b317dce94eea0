#!/usr/bin/env bash
# Fails when a source file includes a folder that comes later in the layer
# order (CORVANA_FOLDERS in CMakeLists.txt): folders only look down.
set -euo pipefail
cd "$(dirname "$0")/.."
order=$(sed -n 's/^set(CORVANA_FOLDERS \(.*\))/\1/p' CMakeLists.txt | head -n 1)
[ -n "$order" ] || { echo "check-layers: no CORVANA_FOLDERS in CMakeLists.txt"; exit 1; }
bad=$(for folder in $order; do
        [ -d "$folder" ] && find "$folder" -name '*.h' -o -name '*.cpp' -path "$folder/*"
      done | sort -u | xargs -r awk -v order="$order" '
  BEGIN { n = split(order, f, " "); for (i = 1; i <= n; i++) rank[f[i]] = i }
  FNR == 1 { split(FILENAME, p, "/"); mine = p[1] }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    line = $0; sub(/^[^"]*"/, "", line); split(line, q, "/"); t = q[1]
    if ((t in rank) && rank[t] > rank[mine]) print FILENAME ": " $0
  }')
if [ -n "$bad" ]; then
  echo "These includes reach a folder above their own (order: $order):"
  echo "$bad"
  exit 1
fi
echo "check-layers: every include looks down ($order)"
