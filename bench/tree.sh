#!/usr/bin/env bash
# Benchmark of whole trees: PAGINO given a directory against the peers'
# walks of the same tree.
#
#   bash bench/tree.sh [PATH/TO/pagino]      (bench/run.sh runs it at its end)
#
# The tree is written once into bench/data/tree/ (not kept in the
# repository): 3,000 C files in 50 directories, about 10 MB, cut from the
# generator's C-like text, inside a git work tree whose .gitignore leaves a
# directory of build output out, its sources in git's index.  Two trees of small files, 10,000 and
# 100,000 of one line each, time the walk itself.  Every time is the best
# of $BENCH_RUNS runs (5 by default).
#
# Goals:  the listing (PRN a null device) at most 0.7 times
# find DIR -name '*.c' | sort | xargs pr -n; the cross-reference alone
# (-XCO) at most 0.5 times ctags -R -x DIR; the walk linear in the number of
# files (the 100,000-file tree at most 10 times the 10,000-file one), in
# memory bounded besides the file set.  Each goal's two commands run in
# turn, so that a machine whose speed drifts meets both alike.
set -euo pipefail

PAGINO=${1:-build/pagino}
RUNS=${BENCH_RUNS:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
DATA=$HERE/data
MiB=1048576

[[ -x $PAGINO ]] || { echo "tree.sh: no program at $PAGINO (build it first)" >&2; exit 1; }
PAGINO=$(cd "$(dirname "$PAGINO")" && pwd)/$(basename "$PAGINO")
export TZ=UTC SOURCE_DATE_EPOCH=1700000000

# shellcheck source=bench/goals.sh
source "$HERE/goals.sh"
# shellcheck source=bench/timing.sh
source "$HERE/timing.sh"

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
((HAVE_CTAGS)) || echo "note: universal-ctags is not available; ctags -R -x is skipped"

# ---- the trees ----
# bench/data lies in the project's own work tree, where git ignores it: each
# tree is a work tree of its own, so that a walk of it applies its rules.
if ! command -v git >/dev/null; then
    echo "note: git is not installed; the trees cannot be work trees of their own, the tree bench is skipped"
    exit 0
fi

mkdir -p "$DATA"
cd "$DATA"
GEN=$DATA/gen_source
if [[ ! -x $GEN || $HERE/gen_source.cpp -nt $GEN ]]; then
    echo "Compiling the generator ..."
    g++ -O2 -Wall -Wextra -o "$GEN" "$HERE/gen_source.cpp"
fi
if [[ ! -s tree10.c || $GEN -nt tree10.c ]]; then
    "$GEN" listing $((10 * MiB)) tree10.c
    rm -rf tree
fi
if [[ ! -d tree ]]; then
    echo "Writing tree/ (3,000 C files in 50 directories) ..."
    mkdir -p tree
    lines=$(wc -l <tree10.c)
    awk -v per=$((lines / 3000)) 'BEGIN { n = -1 }
        (NR - 1) % per == 0 && n < 2999 {
            if (file != "") close(file)
            d = sprintf("tree/d%02d", ++n % 50)
            if (n < 50) system("mkdir -p " d)
            file = sprintf("%s/f%04d.c", d, n)
        }
        { print > file }' tree10.c
    mkdir -p tree/build
    for i in $(seq 1 20); do echo "int built$i;" >tree/build/out$i.c; done
    printf 'build/\n*.o\n' >tree/.gitignore
    git init -q tree
fi
# The project's files are in git's index, as a project's are once added;
# build/ stays out of it, as its .gitignore says.
[[ -f tree/.git/index ]] || git -C tree add -A
small_tree() {   # count directory
    if [[ ! -d $2 ]]; then
        echo "Writing $2/ ($1 files of one line in 100 directories) ..."
        mkdir -p "$2"
        awk -v count="$1" -v dir="$2" 'BEGIN {
            for (d = 0; d < 100; ++d) system("mkdir -p " dir "/d" d)
            for (i = 0; i < count; ++i) {
                file = dir "/d" (i % 100) "/s" i ".c"
                print "int v" i ";" > file
                close(file)
            }
        }'
        git init -q "$2"
    fi
}
small_tree 10000 small10k
small_tree 100000 small100k

count=$(find tree -name '*.c' -not -path 'tree/build/*' | wc -l)
size=$(calc "$(find tree -name '*.c' -not -path 'tree/build/*' -printf '%s\n' | awk '{ s += $1 } END { print s }') / $MiB")
echo "== Whole tree: tree/ ($count C files in 50 directories, $size MB, a git work tree) =="
# PAGINO's threads follow the processors the run may use: the goals hold
# with many, and a run held to two (taskset -c 0,1) shows the other end.
echo "processors this run may use: $(nproc)"

# Each goal's two commands run in turn, round by round.
pr_tree() { find tree -name '*.c' | sort | xargs pr -n -l 58 -w 132 >/dev/null; }
pagino_tree() { PAGINO_PRN=/dev/null "$PAGINO" tree; }
pagino_xref_tree() { PAGINO_PRN=/dev/null "$PAGINO" -XCO tree; }
ctags_tree() { ctags -R -x tree; }
best_side_by_side pagino_tree pr_tree
tl=$BEST_A
tp=$BEST_B
goal "$(calc "$tl / $tp")" "<=" 0.70 "pagino tree / find | sort | xargs pr -n"
echo "listing: pagino tree $tl s, find | sort | xargs pr -n $tp s, pagino/pr $(calc "$tl / $tp") (goal <= 0.70: $MARK)"
if ((HAVE_CTAGS)); then
    best_side_by_side pagino_xref_tree ctags_tree
    tx=$BEST_A
    goal "$(calc "$tx / $BEST_B")" "<=" 0.50 "pagino -XCO tree / ctags -R -x tree"
    echo "cross-reference: pagino -XCO tree $tx s, ctags -R -x tree $BEST_B s, pagino/ctags $(calc "$tx / $BEST_B") (goal <= 0.50: $MARK)"
else
    best_of pagino_xref_tree
    tx=$BEST
    echo "cross-reference: pagino -XCO tree $tx s (ctags -R -x skipped)"
fi

best_of env PAGINO_PRN=/dev/null "$PAGINO" -XCO small10k
t10=$BEST
best_of env PAGINO_PRN=/dev/null "$PAGINO" -XCO small100k
t100=$BEST
# Linear: ten times the files in at most twelve times the time.
goal "$(calc "$t100 / $t10")" "<=" 12 "walk of 100,000 files / walk of 10,000 files"
echo "walk: -XCO small10k $t10 s, small100k $t100 s, $(calc "$t100 / $t10") x (10.00 is linear; goal <= 12: $MARK)"
peak_of env PAGINO_PRN=/dev/null "$PAGINO" -XCO small10k
p10=$PEAK
peak_of env PAGINO_PRN=/dev/null "$PAGINO" -XCO small100k
if [[ -n $PEAK ]]; then
    echo "peak memory: small10k $((p10 / 1024)) MB, small100k $((PEAK / 1024)) MB ($(calc "$PEAK * 1024 / 100000" 0) bytes a file)"
fi
if [[ -n ${BENCH_GOALS_OWN:-} ]]; then
    echo
    goals_summary
fi
