#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test suite.
#   scripts/test.sh                 the normal build in build/
#   IRONMEADOW_SANITIZE=ON scripts/test.sh   address + undefined sanitizers in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
sanitize=${IRONMEADOW_SANITIZE:-OFF}
build=${IRONMEADOW_BUILD_DIR:-build}
if [ "$sanitize" = "ON" ]; then build=${IRONMEADOW_BUILD_DIR:-build-asan}; fi
jobs=${IRONMEADOW_JOBS:-$(nproc)}

cmake -S . -B "$build" -G Ninja -DIRONMEADOW_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600 "$@"
