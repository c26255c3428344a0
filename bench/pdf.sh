#!/usr/bin/env bash
# The PDF printer against a peer, side by side in one run:
#
#   bash bench/pdf.sh PATH/TO/pagino PATH/TO/pagino-pdf   (bench/run.sh calls it)
#
# pagino-pdf prints the -KCE listing of bench/data/listing10.c (16 MB), with
# the default threads and with PAGINO_PDF_THREADS=2; the peer is
# "enscript -p - | ps2pdf -" on the same source (both installed here as root
# where missing).  Every time is the best of $BENCH_RUNS runs (5 by default;
# the peer's of at most 3).
#
# Goals: at most 1.0 s with the default threads, at most 3.5 s with two, at
# least 5 times faster than the peer; the same bytes either way.  Each is
# marked met or MISSED on its line (bench/goals.sh); started on its own, the
# script ends with the count of the missed.
set -euo pipefail

# The programs by absolute path: the script works in bench/data.
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
PAGINO=$(absolute "${1:?usage: bench/pdf.sh PAGINO PAGINO-PDF}")
PDF=$(absolute "${2:?usage: bench/pdf.sh PAGINO PAGINO-PDF}")
RUNS=${BENCH_RUNS:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
DATA=$HERE/data
MiB=1048576
export TZ=UTC SOURCE_DATE_EPOCH=1700000000 LC_ALL=C
# shellcheck source=bench/goals.sh
source "$HERE/goals.sh"

calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }

time_once() {
    local t0 t1
    t0=$(date +%s.%N)
    "$@" || { echo "pdf.sh: failed: $*" >&2; exit 1; }
    t1=$(date +%s.%N)
    LAST=$(calc "$t1 - $t0" 6)
}

best_of() {   # runs command...
    local runs=$1 best=""
    shift
    for ((i = 0; i < runs; ++i)); do
        time_once "$@" >/dev/null
        if [[ -z $best ]] || (($(calc "$LAST < $best" 0))); then best=$LAST; fi
    done
    BEST=$(printf '%.3f' "$best")
}

mib() { calc "$(stat -c %s "$1") / $MiB" 2; }

install_missing() {   # command package...
    local cmd=$1
    shift
    command -v "$cmd" >/dev/null 2>&1 && return 0
    [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null 2>&1 || return 0
    echo "Installing $* (for the peer) ..."
    apt-get install -y -qq "$@" >/dev/null 2>&1 || (apt-get update -qq >/dev/null 2>&1 && apt-get install -y -qq "$@" >/dev/null 2>&1) || true
}

[[ -x $PDF ]] || { echo "pdf.sh: no pagino-pdf at $PDF (built when cairo, fontconfig and libqpdf are found)"; exit 0; }
install_missing enscript enscript
install_missing ps2pdf ghostscript

mkdir -p "$DATA"
cd "$DATA"
if [[ ! -s listing10.c ]]; then
    g++ -O2 -o gen_source "$HERE/gen_source.cpp"
    ./gen_source listing $((10 * MiB)) listing10.c
fi
if [[ ! -s LISTING10.PRN || listing10.c -nt LISTING10.PRN ]]; then "$PAGINO" -O -KCE listing10.c >/dev/null; fi

pdf_default() { "$PDF" -o LISTING10.pdf LISTING10.PRN; }
pdf_two() { PAGINO_PDF_THREADS=2 "$PDF" -o LISTING10-2.pdf LISTING10.PRN; }
peer() { enscript -q -p - listing10.c | ps2pdf - listing10-peer.pdf; }

echo "== PDF of the -KCE listing: pagino-pdf against enscript | ps2pdf =="
echo "LISTING10.PRN: $(mib LISTING10.PRN) MB, $(grep -c $'\f' LISTING10.PRN) pages, from listing10.c ($(mib listing10.c) MB)"
best_of "$RUNS" pdf_default
td=$BEST
best_of "$RUNS" pdf_two
t2=$BEST
if command -v enscript >/dev/null 2>&1 && command -v ps2pdf >/dev/null 2>&1; then
    peerRuns=$((RUNS < 3 ? RUNS : 3))
    best_of "$peerRuns" peer
    tp=$BEST
else
    tp=""
fi
if cmp -s LISTING10.pdf LISTING10-2.pdf; then same=1; else same=0; fi
goal_holds "$same" "pagino-pdf gives the same bytes with two threads as with the default"
sameMark=$MARK
printf '%-44s %9s  %s\n' "run" "seconds" "note"
goal "$td" "<=" 1.00 "pagino-pdf, default threads (s)"
printf '%-44s %9s  %s\n' "pagino-pdf, default threads" "$td" "goal <= 1.00: $MARK"
goal "$t2" "<=" 3.50 "pagino-pdf, PAGINO_PDF_THREADS=2 (s)"
printf '%-44s %9s  %s\n' "pagino-pdf, PAGINO_PDF_THREADS=2" "$t2" "goal <= 3.50: $MARK; the same bytes: $sameMark"
if [[ -n $tp ]]; then
    goal "$(calc "$tp / $td" 1)" ">=" 5 "enscript | ps2pdf / pagino-pdf, default threads"
    printf '%-44s %9s  %s\n' "enscript -p - | ps2pdf - (listing10.c)" "$tp" \
        "$(calc "$tp / $td" 1) x the default, $(calc "$tp / $t2" 1) x two threads; goal >= 5: $MARK"
else
    echo "enscript or ps2pdf is missing (not root, or not installable): the peer is skipped"
fi
echo "PDF: $(mib LISTING10.pdf) MB, $(pdffonts LISTING10.pdf 2>/dev/null | tail -n +3 | wc -l) font entries"
if [[ -x /usr/bin/time ]]; then
    peak=$(/usr/bin/time -f %M "$PDF" -o LISTING10.pdf LISTING10.PRN 2>&1 >/dev/null | tail -1)
    echo "peak memory, default threads: $((peak / 1024)) MB"
fi
rm -f LISTING10.pdf LISTING10-2.pdf listing10-peer.pdf
if [[ -n ${BENCH_GOALS_OWN:-} ]]; then
    echo
    goals_summary
fi
