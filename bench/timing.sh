# The timing helpers of the benchmarks, sourced by bench/run.sh,
# bench/tree.sh and bench/pdf.sh.
#
#   calc EXPR [DECIMALS]      the expression's value (2 decimals by default)
#   time_once COMMAND...      one run's wall time in seconds into LAST; a
#                             command that fails ends the script
#   best_of COMMAND...        the best of $RUNS runs into BEST (3 decimals)
#   best_of_n N COMMAND...    the best of N runs into BEST
#   best_side_by_side A B     the best of $RUNS rounds of the command lines A
#                             and B (each a string the shell evaluates) run
#                             in turn, into BEST_A and BEST_B: a machine whose
#                             speed drifts meets both alike
#   peak_of COMMAND...        one run's peak resident memory in KiB into PEAK
#                             ("" without /usr/bin/time)
#   mib FILE                  the file's size in MiB
#
# A command's standard output is dropped; its errors are shown.
BENCH_SCRIPT=$(basename "$0")

calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }

time_once() {
    local t0 t1
    t0=$(date +%s.%N)
    "$@" || { echo "$BENCH_SCRIPT: failed: $*" >&2; exit 1; }
    t1=$(date +%s.%N)
    LAST=$(calc "$t1 - $t0" 6)
}

best_of_n() {
    local runs=$1 best=""
    shift
    for ((i = 0; i < runs; ++i)); do
        time_once "$@" >/dev/null
        if [[ -z $best ]] || (($(calc "$LAST < $best" 0))); then best=$LAST; fi
    done
    BEST=$(printf '%.3f' "$best")
}

best_of() { best_of_n "$RUNS" "$@"; }

best_side_by_side() {
    local a="" b=""
    for ((i = 0; i < RUNS; ++i)); do
        time_once eval "$1" >/dev/null
        if [[ -z $a ]] || (($(calc "$LAST < $a" 0))); then a=$LAST; fi
        time_once eval "$2" >/dev/null
        if [[ -z $b ]] || (($(calc "$LAST < $b" 0))); then b=$LAST; fi
    done
    BEST_A=$(printf '%.3f' "$a")
    BEST_B=$(printf '%.3f' "$b")
}

peak_of() {
    PEAK=""
    [[ -x /usr/bin/time ]] || return 0
    local log
    log=$(mktemp)
    /usr/bin/time -v -o "$log" "$@" >/dev/null 2>&1 || { cat "$log" >&2; rm -f "$log"; exit 1; }
    PEAK=$(awk -F': *' '/Maximum resident set size/ { print $2 }' "$log")
    rm -f "$log"
}

mib() { calc "$(stat -c %s "$1") / $MiB" 2; }
