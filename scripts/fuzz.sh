#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer under ASan+UBSan (build-fuzz/) and runs each
# from its committed corpus for FUZZ_SECONDS seconds (default 20). New inputs land in
# build-fuzz/found/<target>/, crashes in build-fuzz/crashes/. A finding fails the run.
#   FUZZ_TARGETS="image chainfile"  only these targets
#   FUZZ_MERGE=1                    merge new coverage into tests/fuzz/corpus/<target>/ afterwards
#                                   (for long runs: FUZZ_SECONDS=14400 FUZZ_MERGE=1)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-20}"
jobs="$(nproc)"
targets="${FUZZ_TARGETS:-image seriesproject seriesdata kernelini filmtypes chainfile hdroperators operatordock ppoperators options usersettings}"

declare -A dict=([image]=image [seriesproject]=ini [seriesdata]=ini [kernelini]=ini [filmtypes]=xml [chainfile]=ini
                 [hdroperators]=xml [operatordock]=ini [ppoperators]=xml [options]=ini [usersettings]=ini)

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIVANTO_SANITIZE=ON -DBRIVANTO_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=float-cast-overflow" >/dev/null
cmake --build "$build" -j "$jobs" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done)

export ASAN_OPTIONS="allocator_may_return_null=1:detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for t in $targets; do
  found="$build/found/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$found" "$crashes"
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$t" "$found" "$root/tests/fuzz/corpus/$t" \
      -dict="$root/tests/fuzz/dict/${dict[$t]}.dict" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -max_len=65536 -artifact_prefix="$crashes/" -print_final_stats=1 >"$build/fuzz_$t.log" 2>&1; then
    echo "FINDING in fuzz_$t (see $build/fuzz_$t.log and $crashes/)"
    tail -40 "$build/fuzz_$t.log"
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$build/fuzz_$t.log" | tr '\n' ' '
  echo
  if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    "$build/tests/fuzz/fuzz_$t" -merge=1 "$root/tests/fuzz/corpus/$t" "$found" -rss_limit_mb=2048 -timeout=10 \
      >>"$build/fuzz_$t.log" 2>&1 || true
  fi
done
exit $status
