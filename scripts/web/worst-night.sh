#!/usr/bin/env bash
# `make web-bench`: the worst night's frame in the browser against the native build, in one run.
# Builds the frame timer (bench/night/WorstNightFrames.cpp) both ways, then runs the two in turn
# ROUNDS times (default 3), so both see the same load, and prints every run and the medians.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/env.sh
rounds="${ROUNDS:-3}"
cmake --preset default >/dev/null
cmake --build --preset default -j "$JOBS" --target WorstNightFrames
cmake --build build/web -j "$JOBS" --target WorstNightFrames
lines=()
for ((i = 1; i <= rounds; ++i)); do
  lines+=("$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/default/WorstNightFrames 2>/dev/null)")
  lines+=("$(node tests/web/worst-night.mjs build/web)")
done
python3 - "${lines[@]}" <<'PY'
import json, statistics, sys
runs = [json.loads(line) for line in sys.argv[1:]]
for run in runs:
    print("{build:8} median {median_us:7.1f} us  p99 {p99_us:8.1f} us  ({zombies} zombies, {towers} towers, "
          "{soldiers} soldiers, {shots_in_flight:.0f} shots in flight)".format(**run))
middle = {}
for build in ("native", "browser"):
    mine = [run for run in runs if run["build"] == build]
    middle[build] = [statistics.median(run[key] for run in mine) for key in ("median_us", "p99_us")]
    print("{:8} median of the medians {:7.1f} us, of the p99s {:8.1f} us".format(build, *middle[build]))
print("browser / native: median {:.2f}x, p99 {:.2f}x".format(
    *(b / n for b, n in zip(middle["browser"], middle["native"]))))
PY
