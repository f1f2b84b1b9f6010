#!/usr/bin/env bash
# Installs what is missing, builds what the game needs and runs it: in a window where a display
# exists, otherwise headless, writing a few screenshots into build/screenshots/.
#   IRONMEADOW_JOBS=4 scripts/run.sh     at most 4 build jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
build=${IRONMEADOW_BUILD_DIR:-build}
jobs=${IRONMEADOW_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja >/dev/null
# Only what is run here: the generated assets and the desktop host with the game.
cmake --build "$build" -j "$jobs" --target content ironmeadow

game="$build/platform/desktop/ironmeadow"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi

shots="$build/screenshots"
mkdir -p "$shots"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
# A short tour the way a player starts: title menu, map, the first bubble's stage picker, the
# first stage, a few taps on the picture, then back to the map.
cat > "$data/tour.script" <<SCRIPT
wait 2
shot $shots/1-title.png
tap 335 540
wait 2
shot $shots/2-map.png
tap 150 84
wait 2
shot $shots/3-stage-picker.png
tap 116 441
wait 3
shot $shots/4-level.png
tap 300 600
wait 1
tap 200 400
wait 1
shot $shots/5-level-taps.png
back
wait 2
shot $shots/6-map-again.png
SCRIPT
"$game" --headless --data "$data" --script "$data/tour.script" --frames 900 "$@"
rm -rf "$data"
echo "run: no display here; screenshots written to $shots/"
ls -1 "$shots"
