#!/usr/bin/env bash
# Runs every libFuzzer program fuzz_* of a build folder for the given
# seconds, one after the other, at the lowest priority; then prints each
# run's last status line (executions, coverage, features) and any faults.
# Usage: scripts/fuzz.sh BUILD_FOLDER SECONDS [TARGET...]
set -uo pipefail
build=$1
seconds=$2
shift 2
source_corpus=$(cd "$(dirname "$0")/.." && pwd)/tests/fuzz/corpus
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/bin/fuzz_*; do targets+=("$(basename "$program" | sed 's/^fuzz_//')"); done
fi
mkdir -p "$build/logs"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target: $seconds s"
  # New inputs go to the build's corpus; the repository's seeds are read only.
  ASAN_OPTIONS=detect_leaks=1 nice -n 19 "$build/bin/fuzz_$target" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$source_corpus/$target" > "$build/logs/$target.log" 2>&1
  status=$?
  grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$build/logs/$target.log" | tail -1
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/logs/$target.log"
  found=$(ls "$findings" 2>/dev/null | wc -l)
  echo "   exit $status, $found finding(s) in $findings"
done
