#!/usr/bin/env bash
# The soak: each stage played for SOAK_DAYS days (default 100) in one headless run, the castle
# kept standing by striking down every zombie through the night and tokens spent each morning.
# The asan build must finish every run with no AddressSanitizer, leak or UndefinedBehaviorSanitizer
# report; the release build's peak memory after 10 days and after SOAK_DAYS days is printed to show
# it stays flat. SOAK_STAGES picks stages (default "1 2 3 4"); runs of different stages may go side
# by side. Usage: scripts/soak.sh [asan-build-dir] [release-build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
asan=${1:-build/asan}
release=${2:-build/default}
days=${SOAK_DAYS:-100}
work=build/soak
mkdir -p "$work"
castle=( "" "-0.5 0.5" "-0.5 0.5" "-0.5 1.5" "-0.5 0.5" )

# A run of $2 days on stage $1.
script() {
  local stage=$1 n=$2
  echo "click privacy.accept"
  [ "$stage" -ge 3 ] && echo "click menu.next"
  printf 'click menu.new.%s\nwait 4\nclick tutorial.move\nbuild CASTLE %s\nclick tutorial.resources\n' "$stage" "${castle[$stage]}"
  for ((day = 0; day < n; day++)); do
    echo "until night"
    for ((i = 0; i < 25; i++)); do printf 'wait 4\nhurt zombies 100000\n'; done
    printf 'until day 300\nwait 3\ngive tokens 21\nclick tokens.open\nclick tokens.wood.0\nclick tokens.close\n'
  done
  printf 'state\nquit\n'
}

# A data folder where stage $1 is open, as play would have left it.
folder() {
  local dir=$work/$2
  rm -rf "$dir" && mkdir -p "$dir"
  sqlite3 "$dir/prefs.sqlite3" "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL); INSERT INTO prefs VALUES('lvl$1unlock', 'int', 1);"
  echo "$dir"
}

failed=0
for stage in ${SOAK_STAGES:-1 2 3 4}; do
  script "$stage" "$days" > "$work/stage$stage.nks"
  script "$stage" 10 > "$work/stage$stage-10.nks"
  dir=$(folder "$stage" "asan$stage")
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$asan/nightkeep" sim --script "$work/stage$stage.nks" --data-dir "$dir" > "$work/asan$stage.out" 2> "$work/asan$stage.err"; then
    echo "stage $stage: the asan run failed, see $work/asan$stage.err"; failed=1; continue
  fi
  if grep -qE "AddressSanitizer|LeakSanitizer|runtime error" "$work/asan$stage.err"; then
    echo "stage $stage: sanitizer report in $work/asan$stage.err"; failed=1; continue
  fi
  reached=$(tail -1 "$work/asan$stage.out" | grep -o '"day":[0-9]*' | grep -o '[0-9]*$')
  short=$(folder "$stage" "short$stage"); long=$(folder "$stage" "long$stage")
  /usr/bin/time -o "$work/rss10-$stage" -f %M "$release/nightkeep" sim --script "$work/stage$stage-10.nks" \
    --data-dir "$short" > /dev/null 2>&1
  /usr/bin/time -o "$work/rssN-$stage" -f %M "$release/nightkeep" sim --script "$work/stage$stage.nks" \
    --data-dir "$long" > /dev/null 2>&1
  rss10=$(cat "$work/rss10-$stage"); rssN=$(cat "$work/rssN-$stage")
  echo "stage $stage: asan run reached day $reached with no report; release peak memory ${rss10} KB after 10 days, ${rssN} KB after $days"
  [ "${reached:-0}" -ge "$days" ] || failed=1
done
exit $failed
