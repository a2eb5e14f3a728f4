#!/usr/bin/env bash
# Runs the benchmark programs of a build folder, then the summary of every budgeted figure against
# its target (scripts/bench_summary.py; docs/performance.md says how each figure is taken).
set -euo pipefail
build="${1:-build/default}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for src in bench/*.cpp; do
  name="$(basename "$src" .cpp)"
  [ "$name" = WorstNightBench ] && continue  # the summary runs it
  echo "== $name"
  "$build/$name" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
echo "== Budgets"
python3 scripts/bench_summary.py "$build" --svg docs/images/crowd-scaling.svg
