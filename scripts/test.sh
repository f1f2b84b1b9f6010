#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test suite.
#   scripts/test.sh                 the normal build in build/
#   IRONMEADOW_SANITIZE=ON scripts/test.sh   address + undefined sanitizers in build-asan/
# The plain run also checks the format and runs clang-tidy's cheap checks (scripts/lint.sh).
# Where emscripten and chromium are installed, the plain run also builds the browser version
# (build-web/) and plays it in headless chromium (tests/web/); IRONMEADOW_WEB=0 leaves it out.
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
# The format and clang-tidy checks (under a minute on 2 cores); left out of the sanitizer build and
# of single-suite runs, and with IRONMEADOW_LINT=0.
if [ "$sanitize" != "ON" ] && [ $# -eq 0 ] && [ "${IRONMEADOW_LINT:-1}" != "0" ]; then
  IRONMEADOW_JOBS="$jobs" scripts/lint.sh "$build"
fi
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600 "$@")

if [ "$sanitize" = "ON" ] || [ $# -gt 0 ] || [ "${IRONMEADOW_WEB:-1}" = "0" ]; then
  echo "test: the browser build and its tests are not part of this run"
elif ! command -v emcc >/dev/null || ! command -v chromium >/dev/null; then
  echo "test: SKIPPED the browser build and its browser tests: emscripten or chromium is not" \
       "installed here (scripts/web.sh installs them)"
else
  IRONMEADOW_BUILD_DIR="$build" IRONMEADOW_JOBS="$jobs" scripts/web.sh --build-only
  node "${IRONMEADOW_WEB_BUILD_DIR:-build-web}/platform/web/web_stdlib_gaps_test.js"
  node "${IRONMEADOW_WEB_BUILD_DIR:-build-web}/platform/web/web_image_decoding_test.js"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error && node --test)
fi
