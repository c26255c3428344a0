#!/usr/bin/env bash
# Benchmarks of PAGINO against tools of the host, on generated C-like text.
#
#   bash bench/run.sh [PATH/TO/pagino]      (make bench runs it on build/pagino)
#
# The inputs are written once into bench/data/ (not kept in the repository)
# by bench/gen_source.cpp from a fixed seed, so every run times the same bytes;
# they are made again when the generator changes.  Every time is the best of
# $BENCH_RUNS runs (5 by default) of the command; a goal's two commands run
# in turn, round by round (bench/timing.sh), so that a machine whose speed
# drifts meets both alike.
#
# Goals:  plain listing (-O) at most 0.7 times pr -n; with -KCE at most 1.1
# times pr; the full cross-reference (-XO -O) at most 0.7 times ctags -x, on
# C-like text and on short assignments between 50,000 random names; peak
# memory under 10 times the input, also with millions of distinct names;
# every cost growing linearly with the input; -O -KCE -X on generated C++
# and Python at most 0.7 times ctags -x; UTF-8 sources (-U) at most 1.3
# times the byte run on a file with UTF-8 text, within 5 % of it on pure
# ASCII.  Each goal is marked met or MISSED on its line, and the run ends
# with the count of the missed (bench/goals.sh); its exit code is 1 when any
# goal was missed.
set -euo pipefail

PAGINO=${1:-build/pagino}
RUNS=${BENCH_RUNS:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
DATA=$HERE/data
MiB=1048576

[[ -x $PAGINO ]] || { echo "run.sh: no program at $PAGINO (build it first)" >&2; exit 1; }
PAGINO=$(cd "$(dirname "$PAGINO")" && pwd)/$(basename "$PAGINO")
# The C locale: the byte runs stay byte runs (-U follows a UTF-8 locale).
export TZ=UTC SOURCE_DATE_EPOCH=1700000000 LC_ALL=C
START=$(date +%s.%N)
# shellcheck source=bench/goals.sh
source "$HERE/goals.sh"

# ---- helpers ----

# shellcheck source=bench/timing.sh
source "$HERE/timing.sh"

TABLE=()
row() { TABLE+=("$(printf '%-40s %9s %9s %9s  %s' "$@")"); }

pr_listing() { pr -n -l 58 -w 132 "$1" >/dev/null; }

# ---- tools ----

if [[ ! -x /usr/bin/time ]] && [[ $(id -u) -eq 0 ]]; then
    echo "Installing time (for the peak memory) ..."
    apt-get install -y time >/dev/null 2>&1 || (apt-get update >/dev/null 2>&1 && apt-get install -y time >/dev/null 2>&1) || true
fi
[[ -x /usr/bin/time ]] || echo "note: /usr/bin/time is missing; peak memory is not measured"

HAVE_CTAGS=0
if ctags --version 2>/dev/null | grep -q Universal; then
    HAVE_CTAGS=1
elif [[ $(id -u) -eq 0 ]]; then
    echo "Installing universal-ctags (for scale) ..."
    if apt-get install -y universal-ctags >/dev/null 2>&1 ||
        (apt-get update >/dev/null 2>&1 && apt-get install -y universal-ctags >/dev/null 2>&1); then
        if ctags --version 2>/dev/null | grep -q Universal; then HAVE_CTAGS=1; fi
    fi
fi
((HAVE_CTAGS)) || echo "note: universal-ctags is not available (not root, or not installable); ctags -x is skipped"

# ---- inputs ----

mkdir -p "$DATA"
cd "$DATA"
GEN=$DATA/gen_source
if [[ ! -x $GEN || $HERE/gen_source.cpp -nt $GEN ]]; then
    echo "Compiling the generator ..."
    g++ -O2 -Wall -Wextra -o "$GEN" "$HERE/gen_source.cpp"
fi
make_input() {   # kind MiB file
    if [[ ! -s $3 || $GEN -nt $3 ]]; then
        echo "Generating $3 ($2 MB, $1) ..."
        "$GEN" "$1" $(($2 * MiB)) "$3"
    fi
}
make_input listing 10 listing10.c
make_input listing 40 listing40.c
make_input utf8 10 utf8_10.c
for n in 1 2 4 8 10; do make_input names $n names$n.c; done
make_input assign 10 assign10.c
make_input cpp 10 today10.cpp
make_input python 10 today10.py
make_distinct() {   # count file
    if [[ ! -s $2 || $GEN -nt $2 ]]; then
        echo "Generating $2 ($1 distinct names) ..."
        "$GEN" distinct "$1" "$2"
    fi
}
for n in 500000 1000000 2000000 4000000; do make_distinct $n distinct$n.c; done
for c in a b c; do
    if [[ names10.c -nt xref$c.c ]]; then cp names10.c xref$c.c; fi
done
echo "Load average at the start: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown) on $(nproc) CPUs (other work on the host makes the times vary)"
echo "Distinct words in names10.c: $(grep -oE '\b[A-Za-z_][A-Za-z_0-9]*\b' names10.c | sort -u | wc -l)"
echo

# ---- 1. the plain listing against pr, 10 and 40 MB ----

echo "== Listing (-O) against pr -n -l 58 -w 132 (best of $RUNS) =="
for f in listing10.c listing40.c; do
    size=$(mib $f)
    best_side_by_side '"$PAGINO" -O $f' 'pr_listing $f'
    tp=$BEST_A
    tr=$BEST_B
    ratio=$(calc "$tp / $tr")
    goal "$ratio" "<=" 0.70 "-O $f / pr"
    echo "$f ($size MB, $(wc -l <$f) lines): pagino $tp s ($(calc "$size / $tp" 1) MB/s), pr $tr s ($(calc "$size / $tr" 1) MB/s), pagino/pr $ratio (goal <= 0.70: $MARK)"
    row "-O $f ($size MB)" "$tp" "$tr" "$ratio" "goal <= 0.70 (pr): $MARK"
    eval "LIST_${f%.c}=$tp"
done
echo "40 MB / 10 MB time: $(calc "$LIST_listing40 / $LIST_listing10") (4.00 is linear)"
peak_of "$PAGINO" -O listing40.c
if [[ -n $PEAK ]]; then echo "peak memory, -O listing40.c: $((PEAK / 1024)) MB"; fi
echo

# ---- 2. keywords in capitals and emphasised ----

echo "== Listing with keywords (-O -KCE) against pr =="
size=$(mib listing10.c)
best_side_by_side '"$PAGINO" -O -KCE listing10.c' 'pr_listing listing10.c'
tk=$BEST_A
tr=$BEST_B
ratio=$(calc "$tk / $tr")
goal "$ratio" "<=" 1.10 "-O -KCE listing10.c / pr"
echo "listing10.c: pagino -KCE $tk s ($(calc "$size / $tk" 1) MB/s), pr $tr s, pagino/pr $ratio (goal <= 1.1: $MARK)"
row "-O -KCE listing10.c" "$tk" "$tr" "$ratio" "goal <= 1.10 (pr): $MARK"
echo

# ---- 3. the cross-reference ----

echo "== Cross-reference =="
size=$(mib names10.c)
best_of "$PAGINO" -XO -O names10.c
tx=$BEST
echo "-XO -O names10.c ($size MB): $tx s ($(calc "$size / $tx" 1) MB/s), report $(mib NAMES10.PRN) MB"
best_of "$PAGINO" -XCO -O xrefa.c xrefb.c xrefc.c
tc=$BEST
echo "-XCO -O over three copies ($(calc "3 * $size") MB): $tc s ($(calc "3 * $size / $tc" 1) MB/s), report $(mib XREFC.PRN) MB"
if ((HAVE_CTAGS)); then
    best_of ctags -x names10.c
    tt=$BEST
    echo "ctags -x names10.c: $tt s ($(ctags -x names10.c | wc -l) tags); pagino/ctags $(calc "$tx / $tt")"
    goal "$(calc "$tx / $tt")" "<=" 0.70 "-XO -O names10.c / ctags -x"
    row "-XO -O names10.c" "$tx" "$tt" "$(calc "$tx / $tt")" "against ctags -x; goal <= 0.70: $MARK"
    row "-XCO -O names10.c x3" "$tc" "$tt" "$(calc "$tc / $tt")" "against ctags -x on one copy"
else
    row "-XO -O names10.c" "$tx" "-" "-" "ctags -x skipped"
fi
if ((HAVE_CTAGS)); then
    best_side_by_side '"$PAGINO" -XO -O assign10.c' 'ctags -x assign10.c'
    ta=$BEST_A
    echo "-XO -O assign10.c ($(mib assign10.c) MB of short assignments): $ta s, report $(mib ASSIGN10.PRN) MB"
    goal "$(calc "$ta / $BEST_B")" "<=" 0.70 "-XO -O assign10.c / ctags -x"
    row "-XO -O assign10.c" "$ta" "$BEST_B" "$(calc "$ta / $BEST_B")" "against ctags -x; goal <= 0.70: $MARK"
else
    best_of "$PAGINO" -XO -O assign10.c
    ta=$BEST
    echo "-XO -O assign10.c ($(mib assign10.c) MB of short assignments): $ta s, report $(mib ASSIGN10.PRN) MB"
    row "-XO -O assign10.c" "$ta" "-" "-" "ctags -x skipped"
    row "-XCO -O names10.c x3" "$tc" "-" "-" "ctags -x skipped"
fi
bytes=$(stat -c %s names10.c)
peak_of "$PAGINO" -XO -O names10.c
if [[ -n $PEAK ]]; then
    times=$(calc "$PEAK * 1024 / $bytes")
    goal "$times" "<" 10 "peak memory of -XO -O names10.c / the input"
    echo "peak memory, -XO -O names10.c: $((PEAK / 1024)) MB = $times x the input (goal < 10: $MARK)"
    row "peak memory -XO (MB, x input)" "$((PEAK / 1024))" "-" "$times" "goal < 10 x input: $MARK"
    peak_of "$PAGINO" -XCO -O xrefa.c xrefb.c xrefc.c
    times=$(calc "$PEAK * 1024 / (3 * $bytes)")
    goal "$times" "<" 10 "peak memory of -XCO -O over three copies / the input"
    echo "peak memory, -XCO -O over three copies: $((PEAK / 1024)) MB = $times x the input (goal < 10: $MARK)"
    row "peak memory -XCO x3 (MB, x input)" "$((PEAK / 1024))" "-" "$times" "goal < 10 x input: $MARK"
fi
echo

echo "== Cross-reference growth (-XO -O) =="
for n in 1 2 4 8 10; do
    best_of "$PAGINO" -XO -O names$n.c
    if [[ $n == 1 ]]; then t1=$BEST; fi
    perMB=$(calc "$BEST / $(mib names$n.c)" 4)
    echo "names$n.c: $BEST s, $perMB s/MB, $(calc "$BEST / $t1") x the 1 MB time"
    row "-XO -O names$n.c" "$BEST" "-" "$(calc "$BEST / $t1")" "x the 1 MB time ($n.00 is linear)"
done
echo

echo "== Cross-reference of millions of distinct names (-XO -O) =="
for n in 500000 1000000 2000000 4000000; do
    f=distinct$n.c
    best_of "$PAGINO" -XO -O $f
    if [[ $n == 500000 ]]; then t0=$BEST; fi
    perMillion=$(calc "$BEST * 1000000 / $n" 3)
    line="$f ($(mib $f) MB): $BEST s, $perMillion s a million names, $(calc "$BEST / $t0") x the 0.5 million time"
    peak_of "$PAGINO" -XO -O $f
    times="-"
    if [[ -n $PEAK ]]; then
        times=$(calc "$PEAK * 1024 / $(stat -c %s $f)")
        line="$line, peak memory $((PEAK / 1024)) MB = $times x the input"
    fi
    echo "$line"
    row "-XO -O $((n / 1000))k distinct names" "$BEST" "-" "$(calc "$BEST / $t0")" \
        "x the 500k time ($(calc "$n / 500000") is linear); peak $times x input"
done
echo

# ---- 4. the languages of today: listing, keywords and cross-reference at once ----
# -O -KCE -X on 10 MB of generated C++ and of generated Python, against
# ctags -x on the same file.  Goal: at most 0.7 times ctags.

echo "== Languages of today (-O -KCE -X) against ctags -x =="
for f in today10.cpp today10.py; do
    size=$(mib $f)
    if ((HAVE_CTAGS)); then
        best_side_by_side '"$PAGINO" -O -KCE -X $f' 'ctags -x $f'
        tl=$BEST_A
        line="$f ($size MB, $(wc -l <$f) lines): pagino $tl s ($(calc "$size / $tl" 1) MB/s)"
        line="$line, ctags -x $BEST_B s ($(ctags -x $f | wc -l) tags), pagino/ctags $(calc "$tl / $BEST_B")"
        goal "$(calc "$tl / $BEST_B")" "<=" 0.70 "-O -KCE -X $f / ctags -x"
        row "-O -KCE -X $f" "$tl" "$BEST_B" "$(calc "$tl / $BEST_B")" "against ctags -x; goal <= 0.70: $MARK"
    else
        best_of "$PAGINO" -O -KCE -X $f
        tl=$BEST
        line="$f ($size MB, $(wc -l <$f) lines): pagino $tl s ($(calc "$size / $tl" 1) MB/s)"
        row "-O -KCE -X $f" "$tl" "-" "-" "ctags -x skipped"
    fi
    echo "$line"
done
echo

# ---- UTF-8 sources: -U against the byte run on the same file ----
# Each pair is timed in turns (one run of each, 3 x $RUNS times, for runs of
# a few hundredths of a second) and the best of each kept, so that a change
# in the load of the host meets both alike.  The figures to compare are the
# ratios; on a loaded host the runs of a few hundredths vary by some percent.
PAIR_RUNS=$((3 * RUNS))

# The best of $PAIR_RUNS alternating runs of two commands (separated by
# "--") into BEST_A and BEST_B, in seconds with 4 decimals; which of the two
# goes first changes from turn to turn.
best_pair() {
    local a=() b=() ba="" bb="" ta tb
    while [[ $1 != -- ]]; do a+=("$1"); shift; done
    shift
    b=("$@")
    for ((i = 0; i < PAIR_RUNS; ++i)); do
        if ((i % 2 == 0)); then
            time_once "${a[@]}" >/dev/null; ta=$LAST
            time_once "${b[@]}" >/dev/null; tb=$LAST
        else
            time_once "${b[@]}" >/dev/null; tb=$LAST
            time_once "${a[@]}" >/dev/null; ta=$LAST
        fi
        if [[ -z $ba ]] || (($(calc "$ta < $ba" 0))); then ba=$ta; fi
        if [[ -z $bb ]] || (($(calc "$tb < $bb" 0))); then bb=$tb; fi
    done
    BEST_A=$(printf '%.4f' "$ba")
    BEST_B=$(printf '%.4f' "$bb")
}

echo "== UTF-8 sources (-U) against the byte run, same file (best of $PAIR_RUNS, in turns) =="
echo "utf8_10.c: $(mib utf8_10.c) MB, $(wc -l <utf8_10.c) lines, $(LC_ALL=C grep -c -P '[\x80-\xFF]' utf8_10.c) with UTF-8 text"
# Pure ASCII: a copy of listing10.c, so that LISTING10.PRN stays the -KCE
# listing that the PDF part prints.
if [[ listing10.c -nt ascii10.c ]]; then cp listing10.c ascii10.c; fi
for f in utf8_10.c ascii10.c; do
    if [[ $f == utf8_10.c ]]; then limit=1.30; else limit=1.05; fi
    for extra in "" "-KCE -X"; do
        # shellcheck disable=SC2086
        best_pair "$PAGINO" -O $extra $f -- "$PAGINO" -O -U $extra $f
        ratio=$(calc "$BEST_B / $BEST_A" 3)
        goal "$ratio" "<=" "$limit" "-O -U $extra $f / the same without -U"
        echo "$f -O $extra: bytes $BEST_A s, -U $BEST_B s, -U/bytes $ratio (goal <= $limit: $MARK)"
        row "-O -U $extra $f" "$BEST_B" "$BEST_A" "$ratio" "against the same without -U; goal <= $limit: $MARK"
    done
done
echo
# ---- end of UTF-8 sources ----

# ---- the table ----

echo "== Summary (seconds, best of $RUNS) =="
printf '%-40s %9s %9s %9s  %s\n' "run" "pagino" "other" "ratio" "note"
printf '%s\n' "${TABLE[@]}"
echo
echo "bench/run.sh took $(calc "$(date +%s.%N) - $START" 0) s"

# ---- whole trees: bench/tree.sh ----

echo
bash "$HERE/tree.sh" "$PAGINO"

# ---- the PDF printer, when pagino-pdf was built: bench/pdf.sh ----
# pagino-pdf [$2, else beside the pagino of $1] against enscript | ps2pdf.

PDF=${2:-$(dirname "$PAGINO")/pagino-pdf}
case $PDF in /*) ;; *) PDF=$OLDPWD/$PDF ;; esac   # relative to where run.sh was started
echo
bash "$HERE/pdf.sh" "$PAGINO" "$PDF"

echo
goals_summary
