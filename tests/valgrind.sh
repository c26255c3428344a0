#!/usr/bin/env bash
# Runs the test binary under valgrind's memcheck in parallel shards; the
# programs that the end-to-end tests start are checked too (not the shell or
# the tools of the pipe printer tests, nor pagino-pdf, whose font and drawing
# libraries keep memory of their own to the end).  Fails on any memory error or leak.
set -euo pipefail
build=$1
shards=${2:-$(nproc)}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export PAGINO_TEST_TIME_FACTOR=40   # memcheck runs the programs 20 to 50 times slower
pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    valgrind --quiet --trace-children=yes --trace-children-skip='/bin/*,/usr/bin/*,*/pagino-pdf' \
      --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=99 \
      "$build/pagino_tests" > "$logs/$i.log" 2>&1 &
  pids+=($!)
done
status=0
for ((i = 0; i < shards; i++)); do
  if ! wait "${pids[$i]}"; then
    echo "shard $i failed:"
    tail -60 "$logs/$i.log"
    status=1
  fi
done
passed=$(cat "$logs"/*.log | grep -c '^\[       OK \]' || true)
failed=$(cat "$logs"/*.log | grep -c '^\[  FAILED  \] [A-Za-z]' || true)
echo "valgrind: $passed passed, $failed failed"
exit $status
