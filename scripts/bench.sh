#!/usr/bin/env bash
# Runs every benchmark program of a build folder; figures go into docs/performance.md by hand.
set -euo pipefail
build="${1:-build/default}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for src in bench/*.cpp; do
  name="$(basename "$src" .cpp)"
  echo "== $name"
  "$build/$name" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
