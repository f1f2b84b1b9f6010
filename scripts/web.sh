#!/usr/bin/env bash
# Builds the browser version (installing what is missing) and serves it on 127.0.0.1 for a
# person to open.
#   scripts/web.sh               build, then serve at http://127.0.0.1:8080/ (PORT=... to change)
#   scripts/web.sh --build-only  build into build-web/site/ and stop (CI, the browser tests)
# The content generator runs natively (in build/); the page packages the same assets. Pugixml,
# cJSON and Box2D are compiled for WebAssembly from Debian's own source packages, fetched once
# by apt into a cache folder of their own (the system's package lists are left as they are).
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
[ "${1:-}" = "--build-only" ] && build_only=1

scripts/install-deps.sh
web_packages=(emscripten libstb-dev chromium chromium-driver)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's sources of the three libraries, for the versions whose headers the native build uses.
cache=${IRONMEADOW_WEB_CACHE:-$HOME/.cache/ironmeadow-web}
sources="$cache/src"
if ! ls -d "$sources"/pugixml-* "$sources"/cjson-* "$sources"/box2d-* >/dev/null 2>&1; then
  echo "web: fetching the Debian sources of pugixml, cjson and box2d into $cache"
  apt_dir="$cache/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$sources"
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "deb-src http://deb.debian.org/debian $codename main" > "$apt_dir/sources.list"
  apt_options=(-q -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
               -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir")
  apt-get "${apt_options[@]}" update >/dev/null
  (cd "$sources" && apt-get "${apt_options[@]}" source --download-only pugixml cjson box2d >/dev/null 2>&1)
  for dsc in "$sources"/*.dsc; do
    (cd "$sources" && dpkg-source -x "$(basename "$dsc")" >/dev/null)
  done
fi

# The assets, generated natively.
export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
native=${IRONMEADOW_BUILD_DIR:-build}
jobs=${IRONMEADOW_JOBS:-$(nproc)}
[ -f "$native/build.ninja" ] || cmake -S . -B "$native" -G Ninja >/dev/null
cmake --build "$native" -j "$jobs" --target content

web=${IRONMEADOW_WEB_BUILD_DIR:-build-web}
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$web/build.ninja" ]; then
  emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DIRONMEADOW_WEB_SOURCES="$sources" -DIRONMEADOW_WEB_ASSETS="$PWD/$native/assets" >/dev/null
fi
cmake --build "$web" -j "$jobs"
echo "web: the page is in $web/site/"

if [ "$build_only" = 1 ]; then
  exit 0
fi
exec node platform/web/serve.mjs "$web/site" "${PORT:-8080}"
