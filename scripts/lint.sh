#!/usr/bin/env bash
# The quick style checks CI runs after the build: every C++ file formatted to .clang-format, and
# clang-tidy's cheap checks (.clang-tidy) over the game's, the engine's, the kit's and the hosts'
# translation units, as configured in the build folder.
#   scripts/lint.sh [BUILD_DIR]      (default build/; IRONMEADOW_JOBS sets the parallel runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${IRONMEADOW_JOBS:-$(nproc)}
status=0

# git ls-files in a checkout; an exported tree has every file below the top folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- '*.h' '*.cpp')
else
  mapfile -t sources < <(find app bench braintraining config engine external game minigames \
                           platform puzzles tests tools -name '*.h' -o -name '*.cpp' | sort)
fi
mapfile -t unformatted < <(printf '%s\0' "${sources[@]}" |
  xargs -0 -P "$jobs" -n 50 clang-format --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "lint: ${#unformatted[@]} files differ from .clang-format; run: clang-format -i ${unformatted[*]}"
  status=1
fi

# The translation units of the game, the engine, the kit and the hosts as the build has them
# (mostly batches of a folder's files). The test suites, the benches and the content generator
# are left to the compiler's warnings: parsing them would add as much again to a CI run.
root=$(pwd)
mapfile -t units < <(python3 - "$build/compile_commands.json" "$root" <<'PY'
import json, sys
root = sys.argv[2] + "/"
seen = set()
for entry in json.load(open(sys.argv[1])):
    unit = entry["file"]
    if unit in seen:
        continue
    seen.add(unit)
    name = unit[len(root):] if unit.startswith(root) else unit
    if name.startswith(("tests/", "bench/", "tools/")):
        continue
    # The build's batches are named after their target: test suites end in _tests.
    if "/batches/" in name and name.split("/batches/")[1].split("/")[0].endswith("_tests"):
        continue
    print(unit)
PY
)
# Headers are read from the tree or through the build's per-layer links to it.
folders="app|bench|braintraining|config|engine|external|game|minigames|platform|puzzles|tests|tools"
findings=$(printf '%s\n' "${units[@]}" |
  xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet \
    --header-filter="(^$root/|/layers/[^/]+/)($folders)/" 2>/dev/null | grep -E "^[^ ].*: (warning|error): " | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "lint: clang-tidy finds the above (the checks are in .clang-tidy)"
  status=1
fi
[ $status -eq 0 ] && echo "lint: formatted, and clang-tidy finds nothing in ${#units[@]} units"
exit $status
