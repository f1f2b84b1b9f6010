#!/usr/bin/env bash
# Builds the benchmarks and prints one table with the figure of every performance goal.
#   bench/run.sh [BUILD_DIR]            default build/; about ten minutes on 2 cores
#   IRONMEADOW_BENCH_LONG=1 bench/run.sh   the 30-minute memory and 10-minute pacing runs in full
#   IRONMEADOW_BENCH_BUILD=1 bench/run.sh  also times a cold and a cache-warmed build of fresh clones
# Everything runs on two cores (IRONMEADOW_BENCH_CPUS, default 0,1) with llvmpipe on two threads.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "${IRONMEADOW_JOBS:-4}" --target content ironmeadow bench_sprites bench_game_frames
exec python3 bench/run.py --build "$build"
