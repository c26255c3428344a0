#!/usr/bin/env bash
# The PDF printer against a peer, side by side in one run:
#
#   bash bench/pdf.sh PATH/TO/pagino PATH/TO/pagino-pdf   (bench/run.sh calls it)
#
# pagino-pdf prints the -KCE listing of bench/data/listing10.c (16 MB); the
# peer is "enscript -p - | ps2pdf -" on the same source (both installed here
# as root where missing).  pagino-pdf draws its pages on one cairo surface
# streaming them while a second thread reads the sheets ahead;
# PAGINO_PDF_THREADS=1 keeps both on one thread, with the same bytes.  Every time is the best of $BENCH_RUNS
# runs (5 by default; the peer's of at most 3).  Then, each with its time and
# peak memory: a listing of 20,000 distinct CJK characters, one of 100,000
# empty pages, and the listing of a run over 3,000 files.
#
# Goals: at least 4 times faster than the peer, with the default threads and
# with one; the same bytes with any PAGINO_PDF_THREADS; 100,000 pages under
# 400 MB.  Each is marked met or MISSED on its line (bench/goals.sh); started
# on its own, the script ends with the count of the missed.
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

# shellcheck source=bench/timing.sh
source "$HERE/timing.sh"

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
pdf_two() { PAGINO_PDF_THREADS=1 "$PDF" -o LISTING10-2.pdf LISTING10.PRN; }
peer() { enscript -q -p - listing10.c | ps2pdf - listing10-peer.pdf; }

echo "== PDF of the -KCE listing: pagino-pdf against enscript | ps2pdf =="
echo "LISTING10.PRN: $(mib LISTING10.PRN) MB, $(grep -c $'\f' LISTING10.PRN) pages, from listing10.c ($(mib listing10.c) MB)"
best_of pdf_default
td=$BEST
best_of pdf_two
t2=$BEST
if command -v enscript >/dev/null 2>&1 && command -v ps2pdf >/dev/null 2>&1; then
    peerRuns=$((RUNS < 3 ? RUNS : 3))
    best_of_n "$peerRuns" peer
    tp=$BEST
else
    tp=""
fi
if cmp -s LISTING10.pdf LISTING10-2.pdf; then same=1; else same=0; fi
goal_holds "$same" "pagino-pdf gives the same bytes with one thread as with the default"
sameMark=$MARK
printf '%-44s %9s  %s\n' "run" "seconds" "note"
printf '%-44s %9s  %s\n' "pagino-pdf" "$td" ""
printf '%-44s %9s  %s\n' "pagino-pdf, PAGINO_PDF_THREADS=1" "$t2" "the same bytes: $sameMark"
if [[ -n $tp ]]; then
    goal "$(calc "$tp / $t2" 1)" ">=" 4 "enscript | ps2pdf / pagino-pdf, one thread"
    MARK1=$MARK
    goal "$(calc "$tp / $td" 1)" ">=" 4 "enscript | ps2pdf / pagino-pdf, default threads"
    printf '%-44s %9s  %s\n' "enscript -p - | ps2pdf - (listing10.c)" "$tp" \
        "$(calc "$tp / $td" 1) x the default; goal >= 4: $MARK; $(calc "$tp / $t2" 1) x one thread; goal >= 4: $MARK1"
else
    echo "enscript or ps2pdf is missing (not root, or not installable): the peer is skipped"
fi
echo "PDF: $(mib LISTING10.pdf) MB, $(pdffonts LISTING10.pdf 2>/dev/null | tail -n +3 | wc -l) font entries"
# "SECONDS s, PEAK MB" of one run of pagino-pdf on the listing.
measure() {   # listing
    if [[ -x /usr/bin/time ]]; then
        /usr/bin/time -f '%e s, %M' "$PDF" -o measured.pdf "$1" 2>&1 >/dev/null | tail -1 |
            awk -F', ' '{ printf "%s, %d MB", $1, $2 / 1024 }'
    else
        time_once "$PDF" -o measured.pdf "$1"
        echo "$LAST s"
    fi
}
printf '%-44s %s\n' "the -KCE listing (time, peak memory)" "$(measure LISTING10.PRN)"
if [[ ! -s HANZI.PRN ]]; then
    # 20,000 distinct CJK characters from U+4E00, 40 to a line, 60 lines to a page.
    awk 'BEGIN { for (i = 0; i < 20000; ++i) { c = 19968 + i;
        if (i % 2400 == 0) printf "\f\r\nhanzi.txt  Page %d\r\n", i / 2400 + 1; else if (i % 40 == 0) printf "\r\n";
        printf "%c%c%c", 224 + int(c / 4096), 128 + int(c / 64) % 64, 128 + c % 64 } }' LC_ALL=C >HANZI.PRN
fi
printf '%-44s %s\n' "20,000 distinct CJK characters" "$(measure HANZI.PRN)"
[[ -s EMPTY100K.PRN ]] || head -c 100000 /dev/zero | tr '\0' '\f' >EMPTY100K.PRN
empty=$(measure EMPTY100K.PRN)
emptyMb=$(echo "$empty" | awk -F', ' '{ print $2 + 0 }')
if [[ -x /usr/bin/time ]]; then
    goal "$emptyMb" "<" 400 "pagino-pdf, 100,000 empty pages (MB)"
else
    MARK="not measured (no /usr/bin/time)"
fi
printf '%-44s %s\n' "100,000 empty pages" "$empty; goal < 400 MB: $MARK"
if [[ ! -s TREE.PRN ]]; then
    # 3,000 files in 30 folders of 100, listed in one run (named folder by
    # folder: bench/data is left out by git's rules, so a walk finds nothing).
    rm -rf tree && mkdir tree
    for ((d = 0; d < 30; ++d)); do
        mkdir "tree/d$d"
        for ((i = 0; i < 100; ++i)); do
            printf 'int count%d;\n\nint next%d(int n)\n{\n    count%d = count%d + n;\n    return count%d;\n}\n' \
                "$i" "$i" "$i" "$i" "$i" >"tree/d$d/f$i.c"
        done
    done
    specs=()
    for ((d = 0; d < 30; ++d)); do specs+=("tree/d$d/*.c"); done
    PAGINO_PRN=TREE.PRN "$PAGINO" -KE -X "${specs[@]}" >/dev/null
    rm -rf tree
fi
printf '%-44s %s\n' "one run over 3,000 files, -KE -X" "$(measure TREE.PRN)"
rm -f LISTING10.pdf LISTING10-2.pdf listing10-peer.pdf measured.pdf
if [[ -n ${BENCH_GOALS_OWN:-} ]]; then
    echo
    goals_summary
fi
