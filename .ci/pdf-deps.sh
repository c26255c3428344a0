#!/usr/bin/env bash
# What pagino-pdf and its tests need: cairo and fontconfig to set the type,
# libqpdf to join the pages, utf8proc for the widths of UTF-8 characters,
# DejaVu Sans Mono and a fallback font, and poppler's tools and qpdf
# to read the PDF back.  Installs only what is missing; without root (or
# without apt-get) it says what is missing.
set -euo pipefail

need=()
pkg-config --exists cairo 2>/dev/null || need+=(libcairo2-dev)
pkg-config --exists fontconfig 2>/dev/null || need+=(libfontconfig-dev)
pkg-config --exists libqpdf 2>/dev/null || need+=(libqpdf-dev)
command -v qpdf >/dev/null 2>&1 || need+=(qpdf)
pkg-config --exists libutf8proc 2>/dev/null || need+=(libutf8proc-dev)
# A font with the CJK characters DejaVu Sans Mono lacks, for the UTF-8 tests.
[ -e /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf ] || need+=(fonts-droid-fallback)
[ -e /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] || need+=(fonts-dejavu-core)
{ command -v pdftotext && command -v pdfinfo && command -v pdffonts && command -v pdftoppm && command -v pdftohtml; } \
  >/dev/null 2>&1 || need+=(poppler-utils)
command -v pkg-config >/dev/null 2>&1 || need+=(pkg-config)

if [ ${#need[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "pdf-deps.sh: missing ${need[*]} (install them as root); without the libraries configure" \
    "stops unless pagino-pdf is left out (-DPAGINO_PDF=OFF), without the fonts or tools its tests skip" >&2
  exit 0
fi
apt-get update -qq
apt-get install -y -qq "${need[@]}"
