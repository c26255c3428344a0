#!/usr/bin/env bash
# Packaging check: builds the two Debian packages in BUILD_DIR as make package
# does, runs lintian on them, unpacks both into a scratch root, lists the
# examples with the packaged pagino (plain, and with the packaged example
# parameter file) and prints one of the listings with the packaged
# pagino-pdf, each compared byte for byte with what the built programs write;
# reads the packaged manual pages with man; then builds the packages a second
# time, from a copy of the source in another place, and compares the bytes.
# Any failure ends the script with a non-zero status.
#
#   .ci/package-check.sh BUILD_DIR      (BUILD_DIR relative to the current directory)
set -euo pipefail

fail() {
  echo "package-check: $*" >&2
  exit 1
}

[ $# -eq 1 ] || fail "usage: $0 BUILD_DIR"
src=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)

# man and groff read the pages, lintian judges the packages, poppler's
# pdfinfo and pdffonts read the PDF; apt-get brings them where they are missing.
need=()
command -v man >/dev/null || need+=(man-db)
command -v groff >/dev/null || need+=(groff-base)
command -v lintian >/dev/null || need+=(lintian)
{ command -v pdfinfo && command -v pdffonts; } >/dev/null || need+=(poppler-utils)
command -v dpkg-deb >/dev/null || fail "dpkg-deb not found: a Debian system is needed"
if [ ${#need[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || fail "missing ${need[*]}; run as root to install them"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

scratch=$(mktemp -d)
trap '[ -n "${PAGINO_KEEP_SCRATCH:-}" ] || rm -rf "$scratch"' EXIT

# The packages, every member stamped with the time of the last commit.
# make_packages SOURCE_DIR BUILD_DIR [MAKE ARGUMENT...]
make_packages() {
  local from=$1 into=$2
  shift 2
  rm -f "$into"/pagino_*.deb "$into"/pagino-pdf_*.deb
  make -s -C "$from" package BUILD="$into" "$@" >"$scratch/make.log" 2>&1 ||
    fail "make package failed in $into: $(tail -20 "$scratch/make.log")"
}
epoch=$(git -C "$src" log -1 --format=%ct 2>/dev/null) || fail "the source is not a git clone: no commit time"
export SOURCE_DATE_EPOCH=$epoch
make_packages "$src" "$build"

# one_deb NAME: the one NAME_*.deb in the build directory.
one_deb() {
  local debs=("$build/$1"_*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one $1_*.deb in $build"; fi
  echo "${debs[0]}"
}
deb=$(one_deb pagino)
pdfdeb=$(one_deb pagino-pdf)

# The control fields: the project's Maintainer, the libraries and the face
# pagino-pdf needs, nothing of cairo in pagino, no Recommends anywhere.
field() { dpkg-deb -f "$1" "$2"; }
maintainer="PAGINO developers <pagino@pagino.org>"
for d in "$deb" "$pdfdeb"; do
  [ "$(field "$d" Maintainer)" = "$maintainer" ] || fail "$(basename "$d"): Maintainer is '$(field "$d" Maintainer)'"
  [ "$(field "$d" Section)" = devel ] || fail "$(basename "$d"): Section is '$(field "$d" Section)', not devel"
  [ -z "$(field "$d" Recommends)" ] || fail "$(basename "$d") recommends '$(field "$d" Recommends)'"
done
version=$(sed -n '1s/^pagino (\([^)]*\)) .*/\1/p' "$src/packaging/changelog")
for d in "$deb" "$pdfdeb"; do
  [ "$(field "$d" Version)" = "$version" ] ||
    fail "$(basename "$d"): Version '$(field "$d" Version)', the changelog's first entry '$version'"
done
[ "$(field "$deb" Package)" = pagino ] || fail "Package is '$(field "$deb" Package)', not pagino"
[ "$(field "$pdfdeb" Package)" = pagino-pdf ] || fail "Package is '$(field "$pdfdeb" Package)', not pagino-pdf"
depends=$(field "$deb" Depends)
case "$depends" in *libc6*) ;; *) fail "pagino's Depends '$depends' does not name libc6" ;; esac
case "$depends" in *cairo* | *font*) fail "pagino depends on '$depends'" ;; esac
case ", $depends," in *", libutf8proc2 "* | *", libutf8proc2,"*) ;; *) fail "pagino's Depends '$depends' does not name libutf8proc2" ;; esac
pdfsuggests=$(field "$pdfdeb" Suggests)
for p in pagino fonts-droid-fallback fonts-symbola; do
  case ", $pdfsuggests," in *", $p,"*) ;; *) fail "pagino-pdf's Suggests '$pdfsuggests' does not name $p" ;; esac
done
pdfdepends=$(field "$pdfdeb" Depends)
for p in libc6 libcairo2 libfontconfig1 fonts-dejavu-core; do
  case ", $pdfdepends," in *", $p "* | *", $p,"*) ;; *) fail "pagino-pdf's Depends '$pdfdepends' does not name $p" ;; esac
done

# What each package holds, and nothing else.
contents() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $NF }' | LC_ALL=C sort; }
expect_contents() {
  local d=$1
  shift
  printf '%s\n' "$@" | LC_ALL=C sort >"$scratch/want"
  contents "$d" >"$scratch/got"
  diff "$scratch/want" "$scratch/got" >"$scratch/diff" || fail "$(basename "$d") holds other files: $(cat "$scratch/diff")"
}
expect_contents "$deb" ./usr/bin/pagino ./usr/share/man/man1/pagino.1.gz \
  ./usr/share/doc/pagino/pagino.prm ./usr/share/doc/pagino/copyright \
  ./usr/share/doc/pagino/changelog.Debian.gz ./usr/share/lintian/overrides/pagino
expect_contents "$pdfdeb" ./usr/bin/pagino-pdf ./usr/share/man/man1/pagino-pdf.1.gz \
  ./usr/share/doc/pagino-pdf/copyright ./usr/share/doc/pagino-pdf/changelog.Debian.gz \
  ./usr/share/lintian/overrides/pagino-pdf

# Every member carries the commit's time.
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
for d in "$deb" "$pdfdeb"; do
  if TZ=UTC dpkg-deb -c "$d" | grep -v -F " $stamp " | grep -q .; then
    fail "$(basename "$d") has members not stamped $stamp"
  fi
done

# lintian: no error and no warning (the overrides in packaging/ excepted).
lintian --fail-on error,warning "$deb" "$pdfdeb" >"$scratch/lintian.txt" 2>&1 ||
  fail "lintian: $(cat "$scratch/lintian.txt")"
grep -E '^(E|W): ' "$scratch/lintian.txt" && fail "lintian reported the tags above"

dpkg -x "$deb" "$scratch/root"
dpkg -x "$pdfdeb" "$scratch/root"
pagino=$scratch/root/usr/bin/pagino
pdf=$scratch/root/usr/bin/pagino-pdf
[ -x "$pagino" ] || fail "the unpacked pagino is not executable"
[ -x "$pdf" ] || fail "the unpacked pagino-pdf is not executable"

# Runs a pagino binary with -O and the clock fixed, in a fresh copy of the
# examples' sources that keeps their dates (the page headers show them):
# run_examples BINARY DIR [ARGUMENT...]
run_examples() {
  local binary=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  for f in "$src"/examples/*; do
    case "$f" in *.PRN | *.pdf) ;; *) cp -p "$f" "$dir"/ ;; esac
  done
  (cd "$dir" && env TZ=UTC SOURCE_DATE_EPOCH=1700000000 PAGINO_PRN=/dev/null PATH=/usr/bin:/bin \
    "$binary" -O "$@") >"$dir.log" || fail "$binary -O $* failed in $dir: $(cat "$dir.log")"
}

# Every source gets its NAME.PRN, byte for byte what the built program writes.
run_examples "$pagino" "$scratch/packaged" '*.*'
run_examples "$build/pagino" "$scratch/built" '*.*'
count=0
for f in "$scratch"/packaged/*; do
  case "$f" in *.PRN) continue ;; esac
  base=$(basename "$f")
  # The program upper-cases a to z alone, whatever the locale.
  # shellcheck disable=SC2018,SC2019
  listing=$(tr a-z A-Z <<<"${base%.*}").PRN
  [ -s "$scratch/packaged/$listing" ] || fail "no $listing for $base"
  cmp -s "$scratch/packaged/$listing" "$scratch/built/$listing" ||
    fail "$listing of the packaged program differs from the built one's"
  count=$((count + 1))
done
[ $count -gt 0 ] || fail "no example sources found in $src/examples"

# The packaged example parameter file is accepted and takes effect: -KE
# with ESC E before a keyword.
mkdir -p "$scratch/prm"
cp "$scratch/root/usr/share/doc/pagino/pagino.prm" "$scratch/prm/pagino.prm"
run_examples "$pagino" "$scratch/prm" hello.c
grep -q $'\x1bE' "$scratch/prm/HELLO.PRN" || fail "pagino.prm did not turn on emphasised keywords"

# The packaged pagino-pdf prints the emphasised listing: a PDF that pdfinfo
# reads, a page for every form feed, set in DejaVu Sans Mono; the same bytes
# as the built program's.
listing=$scratch/prm/HELLO.PRN
pages=$(tr -cd '\f' <"$listing" | wc -c)
packaged_pdf=$scratch/packaged.pdf
built_pdf=$scratch/built.pdf
# print_pdf BINARY OUTPUT
print_pdf() {
  env SOURCE_DATE_EPOCH=1700000000 PATH=/usr/bin:/bin "$1" -o "$2" "$listing" 2>"$scratch/pdf.err" ||
    fail "$1 failed on HELLO.PRN: $(cat "$scratch/pdf.err")"
}
print_pdf "$pdf" "$packaged_pdf"
print_pdf "$build/pagino-pdf" "$built_pdf"
pdfinfo "$packaged_pdf" >"$scratch/pdfinfo.txt" 2>&1 || fail "pdfinfo cannot read the PDF: $(cat "$scratch/pdfinfo.txt")"
grep -q "^Pages: *$pages\$" "$scratch/pdfinfo.txt" ||
  fail "the PDF of HELLO.PRN ($pages form feeds) has $(grep '^Pages:' "$scratch/pdfinfo.txt")"
pdffonts "$packaged_pdf" | grep -q DejaVuSansMono || fail "the PDF is not set in DejaVu Sans Mono"
cmp -s "$packaged_pdf" "$built_pdf" || fail "the PDF of the packaged pagino-pdf differs from the built one's"

# man reads the packaged pages, without a warning.
for name in pagino pagino-pdf; do
  page=$scratch/root/usr/share/man/man1/$name.1.gz
  MAN_DISABLE_SECCOMP=1 MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" >"$scratch/man.txt" 2>"$scratch/man.err" ||
    fail "man -l $name.1.gz failed: $(cat "$scratch/man.err")"
  [ ! -s "$scratch/man.err" ] || fail "man -l $name.1.gz warned: $(cat "$scratch/man.err")"
  if ! grep -q '^NAME' "$scratch/man.txt" || ! grep -Eq "^ +$name +- " "$scratch/man.txt"; then
    fail "man -l did not show the $name page"
  fi
done

# The same commit built again, from a copy of its files in another
# directory, into another build directory, without the tests: the same bytes.
mkdir -p "$scratch/copy/source"
git -C "$src" ls-files -z --cached --others --exclude-standard |
  (cd "$src" && xargs -0 cp --parents -t "$scratch/copy/source") || fail "cannot copy the source"
make_packages "$scratch/copy/source" "$scratch/copy/build" CMAKE_FLAGS="${CMAKE_FLAGS:-} -DPAGINO_TESTS=OFF"
for d in "$deb" "$pdfdeb"; do
  again=$scratch/copy/build/$(basename "$d")
  [ -f "$again" ] || fail "the second build made no $(basename "$d")"
  cmp "$d" "$again" || fail "$(basename "$d") differs between two builds of one commit"
done

echo "package-check: $(basename "$deb") and $(basename "$pdfdeb") OK" \
  "(lintian clean, $count listings, parameter file, PDF, manual pages, same bytes twice)"
