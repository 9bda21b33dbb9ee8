#!/usr/bin/env bash
# Runs every test program of a build folder once more as one process, its
# tests in a shuffled order (GoogleTest's --gtest_shuffle), so that a test
# that depends on what ran before it in the same process fails here and not
# later. CTest runs each test in a process of its own, which hides that.
# Usage: scripts/shuffled-tests.sh BUILD [JOBS] [SEED]; the seed is printed,
# and a failure is repeated with the same seed.
set -euo pipefail
build=${1:?usage: $0 BUILD [JOBS] [SEED]}
jobs=${2:-$(nproc)}
seed=${3:-$(( $(date +%s) % 99999 + 1 ))}
echo "Each test program as one process, shuffled with seed $seed"
cd "$build"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
run() {
    local program=$1 log="$logs/$(basename "$1").log"
    if "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1; then
        echo "  passed: $program"
    else
        # One block, so that the programs running beside it do not cut in.
        printf '  FAILED: %s (seed %s)\n%s\n' "$program" "$seed" "$(grep -E '^\[  FAILED  \]|Failure' "$log" | head -40)"
        return 1
    fi
}
export -f run
export seed logs
printf '%s\n' bin/test_* | xargs -P "$jobs" -n 1 bash -c 'run "$1"' _
