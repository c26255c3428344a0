#!/usr/bin/env bash
# Runs each fuzz target for a while on a scratch corpus seeded from ours;
# fails when any target finds a crash, a leak or a hang.
set -euo pipefail
build=$(cd "$1" && pwd)
top=$(pwd)
seconds=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
targets=()
for target in "$@"; do
  # fuzz_pdf is not built when pagino-pdf is left out (-DPAGINO_PDF=OFF).
  if [ -x "$build/fuzz_$target" ]; then targets+=("$target"); else echo "fuzz_$target: not built, skipped"; fi
done
set -- "${targets[@]}"
for target in "$@"; do
  mkdir -p "$work/$target"
  ( cd "$work" && "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=8192 -print_final_stats=1 "$work/$target" "$top/fuzz/corpus/$target" \
      > "$work/$target.log" 2>&1 ) &
  pids+=($!)
done
status=0
i=0
for target in "$@"; do
  if wait "${pids[$i]}"; then
    echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "$work/$target.log" | awk '{print $2}') runs, no finding"
  else
    echo "fuzz_$target: FINDING"
    tail -40 "$work/$target.log"
    cp -r "$work"/crash-* "$work"/leak-* "$work"/timeout-* . 2>/dev/null || true
    status=1
  fi
  i=$((i + 1))
done
exit $status
