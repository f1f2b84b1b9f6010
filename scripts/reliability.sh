#!/usr/bin/env bash
# The long reliability run, apart from scripts/test.sh (whose suites hold a short version of each
# part): every fuzz target under libFuzzer, SIGKILLs in the middle of saving the progress and the
# settings, EIO / ENOSPC / EACCES on every file the game writes, every kind of asset missing or
# damaged on every screen, and a monkey playing random events; one table of figures at the end.
# The exit status is 0 only when no part found anything.
#
#   scripts/reliability.sh [--fuzz-seconds N] [--kills N] [--monkey-events N] [--seed N]
#                          [--jobs N] [--monkey-memory MB] [--only fuzz,kill,faults,assets,monkey]
#                          [--quick]
#
# Defaults: 600 s per fuzz target, 1000 kills of each file, 100000 monkey events, as many jobs as
# cores: the monkey plays on one while the others take the fuzz targets side by side, then the
# kills, the faults and the asset runs. --quick runs every part briefly (10 s per fuzz target, 50
# kills, 3000 events, the suites' short fault and asset sets). Findings land in
# build-reliability/ (logs, fuzz artifacts).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

fuzz_seconds=600
kills=1000
monkey_events=100000
monkey_memory=1024
seed=$(( $(date +%s) % 100000 ))
jobs=$(nproc)
only="fuzz,kill,faults,assets,monkey"
quick=0
while [ $# -gt 0 ]; do
  case "$1" in
    --fuzz-seconds) fuzz_seconds=$2; shift 2 ;;
    --kills) kills=$2; shift 2 ;;
    --monkey-events) monkey_events=$2; shift 2 ;;
    --monkey-memory) monkey_memory=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --quick) quick=1; shift ;;
    -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "reliability: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
# The fault and asset checks run their whole matrix, or in --quick the short set of the suites.
matrix=full
if [ "$quick" = 1 ]; then fuzz_seconds=10; kills=50; monkey_events=3000; matrix=short; fi
[ "$jobs" -ge 2 ] || jobs=2
wants() { case ",$only," in *",$1,"*) return 0 ;; *) return 1 ;; esac; }

out=$root/build-reliability
rm -rf "$out"
mkdir -p "$out"
results=$out/results.txt  # one line per table row: part|what|figures|findings
: > "$results"
row() { printf '%s|%s|%s|%s\n' "$1" "$2" "$3" "$4" >> "$results"; }
log() { printf 'reliability: %s\n' "$*" >&2; }

export JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
scripts/install-deps.sh
log "building the game and its suites (build/)"
cmake -S . -B build -G Ninja > "$out/build.log" 2>&1 && cmake --build build -j "$jobs" >> "$out/build.log" 2>&1 ||
  { log "the build failed: $out/build.log"; exit 1; }

# What the suites run under (as ctest runs them).
test_env=(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=1
          ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
          IRONMEADOW_ASSETS="$root/build/assets")

# ---- fuzzing: libFuzzer builds as tests/fuzz/CMakeLists.txt describes ----
# One target for FUZZ_SECONDS: new inputs into its working corpus, findings into found/NAME/.
fuzz_one() {
  local target=$1 name=${1#fuzz_}
  local dict=()
  [ -f "$FUZZ_ROOT/tests/fuzz/dict/$name.dict" ] && dict=(-dict="$FUZZ_ROOT/tests/fuzz/dict/$name.dict")
  mkdir -p "$FUZZ_OUT/work/$name" "$FUZZ_OUT/found/$name"
  # Three seconds is far beyond what any reader needs for a few kilobytes: slower is a finding.
  (cd "$FUZZ_OUT/work/$name" &&
   ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 TMPDIR=/dev/shm \
     "$FUZZ_DIR/tests/fuzz/$target" -max_total_time="$FUZZ_SECONDS" -timeout=3 -rss_limit_mb=2048 \
     -print_final_stats=1 "${dict[@]}" -artifact_prefix="$FUZZ_OUT/found/$name/" \
     "$FUZZ_OUT/work/$name" "$FUZZ_ROOT/tests/fuzz/corpus/$name" > "$FUZZ_OUT/$name.log" 2>&1)
  echo $? > "$FUZZ_OUT/$name.status"
}

fuzz_lane() {
  local dir=$root/build-libfuzzer
  log "building the fuzz targets with clang and libFuzzer (build-libfuzzer/)"
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DIRONMEADOW_FUZZ=ON -DIRONMEADOW_BENCH=OFF \
    > "$out/fuzz-build.log" 2>&1 || { row fuzz "libFuzzer build" "configure failed" 1; return; }
  local targets
  targets=$(ninja -C "$dir" -t targets all 2>/dev/null | grep -oE '^tests/fuzz/fuzz_[a-z0-9_]+' |
            sort -u | xargs -n1 basename)
  # shellcheck disable=SC2086
  cmake --build "$dir" -j $(( jobs - 1 )) --target $targets >> "$out/fuzz-build.log" 2>&1 ||
    { row fuzz "libFuzzer build" "build failed" 1; return; }
  local lanes=$(( jobs - 1 ))
  log "fuzzing $(echo "$targets" | wc -w) targets for ${fuzz_seconds} s each, $lanes at a time"
  mkdir -p "$out/fuzz"
  export FUZZ_DIR=$dir FUZZ_OUT=$out/fuzz FUZZ_SECONDS=$fuzz_seconds FUZZ_ROOT=$root
  export -f fuzz_one
  printf '%s\n' $targets | xargs -P "$lanes" -I{} bash -c 'fuzz_one {}'
  local total=0 findings=0 name execs found status
  for t in $targets; do
    name=${t#fuzz_}
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/fuzz/$name.log" | grep -o '[0-9]*$' | tail -1)
    found=$(find "$out/fuzz/found/$name" -type f 2>/dev/null | wc -l)
    status=$(cat "$out/fuzz/$name.status" 2>/dev/null || echo 1)
    [ "$status" = 0 ] || [ "$found" -gt 0 ] || found=1
    total=$(( total + ${execs:-0} ))
    findings=$(( findings + found ))
    row "  fuzz $name" "${fuzz_seconds} s" "${execs:-0} executions" "$found"
  done
  row fuzz "$(echo "$targets" | wc -w) targets, ${fuzz_seconds} s each, $lanes at once" "$total executions" "$findings"
}

# ---- the kill test, on the progress file and on the settings ----
kill_part() {
  log "killing $kills saves of each file"
  local file suite filter line rounds complete
  for file in save.dat settings.dat; do
    if [ "$file" = save.dat ]; then suite=game_tests; filter='SaveKill.*'
    else suite=engine_services_tests; filter='UserDefaultsTest.ProcessKilledBetweenWrites*'; fi
    IRONMEADOW_KILL_ROUNDS=$kills "${test_env[@]}" "build/tests/$suite" --gtest_filter="$filter" \
      > "$out/kill-$file.log" 2>&1
    local status=$?
    line=$(grep "\[reliability\] kill file=$file" "$out/kill-$file.log" | tail -1)
    rounds=$(sed -n 's/.*rounds=\([0-9]*\).*/\1/p' <<< "$line")
    complete=$(sed -n 's/.*complete=\([0-9]*\).*/\1/p' <<< "$line")
    row "kill $file" "${kills} SIGKILLs while saving" "${complete:-0} of ${rounds:-$kills} files whole afterwards" \
        "$(( status != 0 || ${complete:-0} != kills ))"
  done
}

# ---- fault injection on every file the game writes ----
faults_part() {
  log "failing the calls on every file the game writes"
  IRONMEADOW_RELIABILITY=$matrix "${test_env[@]}" build/tests/e2e_tests --gtest_filter='FaultInjection.*' \
    > "$out/faults.log" 2>&1
  local status=$? line runs met lossless clean files
  line=$(grep '\[reliability\] faults' "$out/faults.log" | tail -1)
  runs=$(sed -n 's/.*runs=\([0-9]*\).*/\1/p' <<< "$line"); met=$(sed -n 's/.* met=\([0-9]*\).*/\1/p' <<< "$line")
  lossless=$(sed -n 's/.*lossless=\([0-9]*\).*/\1/p' <<< "$line"); clean=$(sed -n 's/.*clean=\([0-9]*\).*/\1/p' <<< "$line")
  files=$(sed -n 's/.*files=\([0-9]*\).*/\1/p' <<< "$line")
  local findings=$(( (${runs:-0} - ${clean:-0}) + (${runs:-0} - ${lossless:-0}) + (${runs:-0} - ${met:-0}) ))
  [ "$status" != 0 ] && [ "$findings" = 0 ] && findings=1
  row faults "EIO, ENOSPC, EACCES on ${files:-?} files (${runs:-0} runs)" \
      "${met:-0} faults met, ${lossless:-0} lost nothing, ${clean:-0} ran clean" "$findings"
}

# ---- every kind of asset missing or damaged, screen by screen ----
assets_part() {
  local workers=$1
  log "every kind of asset missing or damaged, on every screen ($workers at a time)"
  IRONMEADOW_RELIABILITY=$matrix IRONMEADOW_RELIABILITY_JOBS=$workers "${test_env[@]}" \
    build/tests/e2e_tests --gtest_filter='DamagedAssets.*' > "$out/assets.log" 2>&1
  local status=$? line runs clean offered kinds screens stuck
  line=$(grep '\[reliability\] assets runs' "$out/assets.log" | tail -1)
  runs=$(sed -n 's/.*runs=\([0-9]*\).*/\1/p' <<< "$line"); clean=$(sed -n 's/.*clean=\([0-9]*\).*/\1/p' <<< "$line")
  offered=$(sed -n 's/.*not-offered=\([0-9]*\).*/\1/p' <<< "$line")
  kinds=$(sed -n 's/.*kinds=\([0-9]*\).*/\1/p' <<< "$line"); screens=$(sed -n 's/.*screens=\([0-9]*\).*/\1/p' <<< "$line")
  local ways tried taken
  ways=$(grep '\[reliability\] assets ways-out' "$out/assets.log" | tail -1)
  tried=$(sed -n 's/.*tried=\([0-9]*\).*/\1/p' <<< "$ways"); taken=$(sed -n 's/.*taken=\([0-9]*\).*/\1/p' <<< "$ways")
  local findings=$(( ${runs:-0} - ${clean:-0} - ${offered:-0} + ${tried:-0} - ${taken:-0} ))
  [ "$status" != 0 ] && [ "$findings" = 0 ] && findings=1
  row assets "${kinds:-?} kinds and the button pictures missing / damaged x ${screens:-?} screens (${runs:-0} runs)" \
      "${clean:-0} ran clean, ${offered:-0} screens not offered, ${taken:-0} of ${tried:-0} ways out by buttons taken; no crash, hang or assertion" \
      "$findings"
  # Which damage leaves a screen without a button out: a player locked in.
  stuck=$(grep '\[reliability\] assets-stuck' "$out/assets.log" | sed 's/.*damage="\([^"]*\)" screens=\(.*\)/\1: \2/' | paste -sd ';' -)
  [ -n "$stuck" ] && row "  assets ways out" "every screen left by its own button" "locked in with $stuck" 0
  # Which damage keeps the tour (title, map, stage) from its stage: worth a look, not a crash.
  stuck=$(grep '\[reliability\] assets-tour' "$out/assets.log" | grep -v 'reached=MenuScene,MapScene,GameScene' |
          sed 's/.*damage="\([^"]*\)" reached=\(.*\)/\1: \2/' | paste -sd ';' -)
  [ -n "$stuck" ] && row "  assets tour" "title -> map -> stage" "stops short with $stuck" 0
}

# ---- the monkey ----
monkey_part() {
  log "the monkey: $monkey_events events from seed $seed"
  local data=$out/monkey-data
  mkdir -p "$data"
  "${test_env[@]}" build/platform/desktop/ironmeadow --headless --size 90x154 \
    --data "$data" --monkey "$monkey_events" --seed "$seed" --monkey-memory "$monkey_memory" \
    > "$out/monkey.log" 2>&1
  local status=$? line frames assertions start warm end peak
  line=$(grep '^monkey-result' "$out/monkey.log" | tail -1)
  frames=$(sed -n 's/.*frames=\([0-9]*\).*/\1/p' <<< "$line"); assertions=$(sed -n 's/.*assertions=\([0-9]*\).*/\1/p' <<< "$line")
  start=$(sed -n 's/.*start_mb=\([0-9]*\).*/\1/p' <<< "$line"); warm=$(sed -n 's/.*warm_mb=\([0-9]*\).*/\1/p' <<< "$line")
  end=$(sed -n 's/.*end_mb=\([0-9]*\).*/\1/p' <<< "$line"); peak=$(sed -n 's/.*peak_mb=\([0-9]*\).*/\1/p' <<< "$line")
  local what="exit $status"
  [ $status -gt 128 ] && what="crash (signal $(( status - 128 )))"
  row monkey "$monkey_events events, seed $seed ($what)" \
      "${frames:-0} frames; ${assertions:-?} assertion lines; memory ${start:-?} MB at start, ${warm:-?} after warm-up, ${end:-?} at the end, peak ${peak:-?} (bound $monkey_memory)" \
      "$(( status != 0 ))"
  grep -m1 -E '^monkey: .* events \(' "$out/monkey.log" | sed 's/^monkey: /  monkey mix: /' >> "$out/monkey-mix.txt"
}

# Two lanes: the monkey, which is one long process, beside everything else, which takes the
# remaining cores (the fuzz targets side by side, then the asset runs).
first_lane() {
  wants fuzz && fuzz_lane
  wants kill && kill_part
  wants faults && faults_part
  wants assets && assets_part $(( jobs - 1 ))
}

started=$(date +%s)
first_lane &
first_pid=$!
wants monkey && monkey_part
wait "$first_pid"
elapsed=$(( $(date +%s) - started ))

# ---- the table ----
printf '\nReliability run, %s, %d jobs, %d min %02d s\n\n' "$(git rev-parse --short HEAD)" "$jobs" \
  $(( elapsed / 60 )) $(( elapsed % 60 ))
findings=0
{
  printf 'part|what ran|figures|findings\n'
  for part in fuzz "kill save.dat" "kill settings.dat" faults assets monkey; do
    awk -F'|' -v p="$part" '$1 == p' "$results"
    awk -F'|' -v p="  $part" 'index($1, p) == 1' "$results"
  done
} | column -t -s'|'
while IFS='|' read -r _ _ _ n; do findings=$(( findings + n )); done < "$results"
[ -f "$out/monkey-mix.txt" ] && cat "$out/monkey-mix.txt"
printf '\n%s: %d finding(s); logs and fuzz artifacts in %s\n' \
  "$([ $findings -eq 0 ] && echo PASS || echo FAIL)" "$findings" "${out#"$root"/}"
[ "$findings" -eq 0 ]
