#!/usr/bin/env bash
# Packaging check: builds the Debian package in BUILD_DIR, unpacks it into a
# scratch root, lists the examples with the packaged program (plain, and with
# the packaged example parameter file), and reads the packaged manual page
# with man.  Any failure ends the script with a non-zero status.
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

# man and groff read the page; apt-get brings them where they are missing.
need=()
command -v man >/dev/null || need+=(man-db)
command -v groff >/dev/null || need+=(groff-base)
command -v dpkg-deb >/dev/null || fail "dpkg-deb not found: a Debian system is needed"
if [ ${#need[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || fail "missing ${need[*]}; run as root to install them"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# The package.
[ -f "$build/CMakeCache.txt" ] || cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
rm -f "$build"/pagino_*.deb
(cd "$build" && cpack -G DEB) >/dev/null || fail "cpack failed"
debs=("$build"/pagino_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one pagino_*.deb in $build"; fi
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pagino ] || fail "Package is '$(field Package)', not pagino"
[ "$(field Section)" = devel ] || fail "Section is '$(field Section)', not devel"
[ "$(field Maintainer)" = "PAGINO developers" ] || fail "Maintainer is '$(field Maintainer)'"
case "$(field Depends)" in *libc6*) ;; *) fail "Depends '$(field Depends)' does not name libc6" ;; esac

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/pagino ./usr/share/man/man1/pagino.1 ./usr/share/doc/pagino/pagino.prm; do
  grep -q " $f\$" <<<"$contents" || fail "$f missing from the package"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/root"
pagino=$scratch/root/usr/bin/pagino
[ -x "$pagino" ] || fail "the unpacked program is not executable"

# Runs a pagino binary with -O and the clock fixed, in a fresh copy of the
# examples' sources: run_examples BINARY DIR [ARGUMENT...]
run_examples() {
  local binary=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  for f in "$src"/examples/*; do
    case "$f" in *.PRN) ;; *) cp "$f" "$dir"/ ;; esac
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

# man reads the packaged page, without a warning.
page=$scratch/root/usr/share/man/man1/pagino.1
MAN_DISABLE_SECCOMP=1 MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" >"$scratch/man.txt" 2>"$scratch/man.err" ||
  fail "man -l failed: $(cat "$scratch/man.err")"
[ ! -s "$scratch/man.err" ] || fail "man -l warned: $(cat "$scratch/man.err")"
if ! grep -q '^NAME' "$scratch/man.txt" || ! grep -q 'pagino - print' "$scratch/man.txt"; then
  fail "man -l did not show the pagino page"
fi

echo "package-check: $(basename "$deb") OK ($count listings, parameter file, manual page)"
