#!/usr/bin/env bash
# Installs what is missing, builds and runs the game: in a window where a display exists,
# otherwise headless, writing a few screenshots into build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
build=${IRONMEADOW_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$(nproc)"

game="$build/platform/desktop/ironmeadow"
if [ ! -x "$game" ]; then
  echo "run: everything is built, but the desktop host does not exist yet: nothing to show."
  exit 0
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi

shots="$build/screenshots"
mkdir -p "$shots"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
"$game" --headless --data "$data" --frames 240 --screenshot "$shots/frame-240.png" "$@"
if [ -f scripts/tour.script ]; then
  "$game" --headless --data "$data" --script scripts/tour.script --frames 4000 \
    --screenshot "$shots/tour-end.png"
fi
rm -rf "$data"
echo "run: no display here; screenshots written to $shots/"
ls -1 "$shots"
