#!/usr/bin/env bash
# Installs the Debian packages Tamblor needs to build, run and test (only those missing).
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld
  clang-format
  libx11-dev libxtst-dev
  fonts-liberation2 fonts-dejavu-core fonts-symbola
  fonts-dejavu-extra libfontconfig-dev
  xvfb xauth imagemagick python3-pil poppler-utils
  dpkg-dev desktop-file-utils appstream librsvg2-bin
  libqpdf-dev qpdf ghostscript
  libpoppler-qt6-dev
  libpng-dev zlib1g-dev
  libcairo2-dev libtiff-dev libpotrace-dev libtiff-tools
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
