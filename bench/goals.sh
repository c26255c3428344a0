# The goals of the benchmarks, sourced by bench/run.sh and bench/pdf.sh.
#
#   goal VALUE OP LIMIT LABEL   (OP: <=, <, >=, >)
#       sets MARK to "met" or "MISSED" and notes the goal in $BENCH_GOALS
#   goals_summary
#       prints how many goals were met and missed, each missed one by its
#       label; its status is 1 when any was missed
#
# BENCH_GOALS is a file that collects the goals of every script of one run
# (bench/run.sh makes it and hands it to bench/pdf.sh); a script started on
# its own makes its own.
if [[ -z ${BENCH_GOALS:-} ]]; then
    BENCH_GOALS=$(mktemp)
    BENCH_GOALS_OWN=1
    trap 'rm -f "$BENCH_GOALS"' EXIT
fi
export BENCH_GOALS

goal() {
    local value=$1 op=$2 limit=$3 label=$4
    if awk "BEGIN { exit !($value $op $limit) }"; then MARK=met; else MARK=MISSED; fi
    printf '%s\t%s %s %s (%s)\n' "$MARK" "$label" "$op" "$limit" "$value" >>"$BENCH_GOALS"
}

# A goal that is a yes or no: 1 met, 0 missed.
goal_holds() {
    local holds=$1 label=$2
    if ((holds)); then MARK=met; else MARK=MISSED; fi
    printf '%s\t%s\n' "$MARK" "$label" >>"$BENCH_GOALS"
}

goals_summary() {
    local met missed
    met=$(grep -c '^met' "$BENCH_GOALS" || true)
    missed=$(grep -c '^MISSED' "$BENCH_GOALS" || true)
    echo "== Goals: $met met, $missed missed =="
    grep '^MISSED' "$BENCH_GOALS" | cut -f2- | sed 's/^/MISSED: /' || true
    ((missed == 0))
}
