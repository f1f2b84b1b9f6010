#!/usr/bin/env bash
# Installs every Debian package Iron Meadow builds, runs and tests with. Idempotent: when all
# packages are present it does nothing. Nothing is downloaded any other way.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config clang libclang-rt-14-dev lld clang-format clang-tidy
  libegl-dev libgles-dev libgl1-mesa-dri
  libsdl2-dev libsdl2-mixer-dev
  libpng-dev libjpeg62-turbo-dev libdeflate-dev libfreetype-dev libcairo2-dev
  libmp3lame-dev lame
  fonts-noto-color-emoji fonts-dejavu-core unicode-data unicode-cldr-core
  libbox2d-dev libcjson-dev libpugixml-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  xvfb xauth imagemagick valgrind ccache
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
