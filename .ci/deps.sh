#!/usr/bin/env bash
# What the build needs, installed where it is missing: run by make before
# configure (make test asks for what the tests need as well).
#
#   bash .ci/deps.sh [test] [nopdf]
#
#   (always)  cmake, g++, pkg-config, utf8proc, libgit2
#   pagino-pdf, unless nopdf: cairo, fontconfig, libqpdf, DejaVu Sans Mono
#   test      GoogleTest, groff (the manual page tests), and what the
#             pagino-pdf tests read the PDF back with (.ci/pdf-deps.sh)
#
# As root on Debian the missing packages are installed with apt-get.
# Otherwise they are named, with the line that installs them, and the build
# goes on: configure then stops where a library is missing and names it.
# make DEPS=no skips this script.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=0
pdf=1
for arg in "$@"; do
  case $arg in
    test) tests=1 ;;
    nopdf) pdf=0 ;;
    *) echo "deps.sh: unknown argument $arg" >&2; exit 2 ;;
  esac
done

have() { command -v "$1" >/dev/null 2>&1; }
have_pc() { have pkg-config && pkg-config --exists "$@" 2>/dev/null; }

need=()
have cmake || need+=(cmake)
have g++ || need+=(g++)
have pkg-config || need+=(pkg-config)
have_pc libutf8proc || need+=(libutf8proc-dev)
have_pc libgit2 || need+=(libgit2-dev)
if ((pdf)); then
  have_pc cairo cairo-ft || need+=(libcairo2-dev)
  have_pc fontconfig || need+=(libfontconfig-dev)
  have_pc libqpdf || need+=(libqpdf-dev)
  [ -e /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] || need+=(fonts-dejavu-core)
fi
if ((tests)); then
  have_pc gtest || [ -e /usr/lib/x86_64-linux-gnu/cmake/GTest ] || [ -e /usr/lib/cmake/GTest ] ||
    need+=(libgtest-dev)
  have groff || need+=(groff-base)
fi

if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ] && have apt-get; then
    echo "deps.sh: installing ${need[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
  else
    echo "deps.sh: missing ${need[*]}; as root: apt-get install ${need[*]}" >&2
  fi
fi
if ((tests && pdf)); then
  bash .ci/pdf-deps.sh
fi
