#!/usr/bin/env bash
# What pagino-pdf and its tests need: cairo to build it, DejaVu Sans Mono to
# set the type, poppler's tools to read the PDF back.  Installs only what is
# missing; without root (or without apt-get) it says what is missing.
set -euo pipefail

need=()
pkg-config --exists cairo 2>/dev/null || need+=(libcairo2-dev)
[ -e /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] || need+=(fonts-dejavu-core)
{ command -v pdftotext && command -v pdfinfo && command -v pdffonts && command -v pdftoppm && command -v pdftohtml; } \
  >/dev/null 2>&1 || need+=(poppler-utils)
command -v pkg-config >/dev/null 2>&1 || need+=(pkg-config)

if [ ${#need[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "pdf-deps.sh: missing ${need[*]} (install them as root); without cairo configure stops" \
    "unless pagino-pdf is left out (-DPAGINO_PDF=OFF), without the others its tests are skipped" >&2
  exit 0
fi
apt-get update -qq
apt-get install -y -qq "${need[@]}"
