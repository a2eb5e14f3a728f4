#!/usr/bin/env bash
# Runs every fuzz target (or those named) for FUZZ_SECONDS each, FUZZ_JOBS at a time, from the
# corpus in fuzz/corpus and the seeds fuzz/targets.txt names. Inputs that reach new code are merged
# into fuzz/corpus/NAME; a crash, leak or timeout is kept in build/fuzz/findings/NAME and fails the
# run. Usage: scripts/fuzz.sh [NAME...]   (make fuzz FUZZ_SECONDS=600 FUZZ_JOBS=3)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-2}
bin=build/fuzz/fuzz
work=build/fuzz/work
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

declare -A seeds
while read -r name dirs; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  seeds[$name]=$dirs
done < fuzz/targets.txt
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(grep -o '^[a-z_]*' fuzz/targets.txt))

run_one() {
  local name=$1
  local fresh=$work/$name findings=build/fuzz/findings/$name
  mkdir -p "$fresh" "$findings" fuzz/corpus/"$name"
  # shellcheck disable=SC2086
  if "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$fresh" fuzz/corpus/"$name" ${seeds[$name]} > "$work/$name.log" 2>&1; then
    "$bin/fuzz_$name" -merge=1 fuzz/corpus/"$name" "$fresh" >> "$work/$name.log" 2>&1
    echo "$name: $(grep -ao 'stat::number_of_executed_units: [0-9]*' "$work/$name.log" | grep -o '[0-9]*$') runs" \
         "in ${seconds}s, no finding"
  else
    echo "$name: FINDING, see $work/$name.log and $findings/"
    return 1
  fi
}

mkdir -p "$work"
failed=0
running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
