#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer under ASan+UBSan (build-fuzz/) and runs each:
# first over its committed corpus, then fuzzing for FUZZ_SECONDS seconds (default 20). New
# inputs land in build-fuzz/found/<target>/, crashes in build-fuzz/crashes/<target>/.
# A finding in our code fails the run. A finding whose first frame lies in a system library
# (FreeImage, LibRaw, Qt and the codecs they load) is written to build-fuzz/reproducers.txt with
# its stack and does not fail the run; tests/fuzz/REPRODUCERS.md lists the known ones.
#   FUZZ_TARGETS="image chainfile"  only these targets; projectwindow (the main window opening a
#                                   project, ~3 s an input under ASan) is left out of the default
#                                   list for CI's time and runs only when named here; its corpus
#                                   replays as a CTest test in the normal and sanitizer builds
#   FUZZ_SEED=N                     libFuzzer's random seed (default 1): a fixed seed makes a run
#                                   repeat the same inputs, so a passing test run stays passing
#                                   and a slower machine runs a prefix of them; 0 picks a new seed
#   FUZZ_RUNS=ci                    also stop each target after the number of inputs in the table
#                                   below (about 8 s on CI's machine), so a faster machine runs
#                                   the same inputs as a slower one, not more; with the fixed seed
#                                   a run checked here is the run CI makes; test.sh sets it
#   FUZZ_MERGE=1                    merge new coverage into tests/fuzz/corpus/<target>/ afterwards
#                                   (for long runs: FUZZ_SECONDS=14400 FUZZ_MERGE=1)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_JOBS:-$(nproc)}"
seed="${FUZZ_SEED:-1}"
targets="${FUZZ_TARGETS:-image seriesproject seriesdata kernelini filmtypes chainfile hdroperators operatordock ppoperators options usersettings presets windowini textures ppdock batchload openrequest}"

declare -A dict=([image]=image [seriesproject]=ini [seriesdata]=ini [kernelini]=ini [filmtypes]=xml [chainfile]=ini
                 [hdroperators]=xml [operatordock]=ini [ppoperators]=xml [options]=ini [usersettings]=ini
                 [presets]=ini [windowini]=ini [textures]=image [ppdock]=ini [batchload]=image
                 [projectwindow]=ini [openrequest]=request)
# Inputs per target under FUZZ_RUNS=ci, corpus replay included.
declare -A runs=([image]=1400 [seriesproject]=2400 [seriesdata]=700 [kernelini]=4300 [filmtypes]=5000
                 [chainfile]=14000 [hdroperators]=2200 [operatordock]=12000 [ppoperators]=500 [options]=300
                 [usersettings]=10500 [presets]=1300 [windowini]=18500 [textures]=27000 [ppdock]=3600
                 [batchload]=2000 [projectwindow]=200 [openrequest]=20000)
# A target may replay another target's corpus: corpus[<target>]=<folder>.
declare -A corpus=([batchload]=image)

# Processor variants (target_clones) are left out: clang 14 cannot clone templates or combine
# the attribute with others, and the fuzz build needs one variant only.
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIVANTO_SANITIZE=ON -DBRIVANTO_FUZZ=ON \
  "-DCMAKE_CXX_FLAGS=-fsanitize=float-cast-overflow -D'target_clones(...)='" >/dev/null
cmake --build "$build" -j "$jobs" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done)

export ASAN_OPTIONS="allocator_may_return_null=1:detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp"
export QT_QPA_PLATFORM=offscreen

# The first stack frame outside the sanitizer runtime and libFuzzer: "ours" or "outside".
classify() {
  local frame
  # Allocation functions are the sanitizer's interceptors, linked into the fuzz binary: an
  # out-of-memory report starts there, and the caller is the frame that counts.
  frame="$(grep -E '^\s+#[0-9]+ 0x' "$1" | grep -vE 'compiler-rt|libclang_rt|/sanitizer_common/|/asan/|/ubsan/|/fuzzer/|in __interceptor_|in __asan|in __sanitizer|in __ubsan|in fuzzer::' \
    | grep -vE ' in (malloc|calloc|realloc|free|posix_memalign|aligned_alloc|memalign|valloc|operator new|operator delete)(\[\])?[ (]' | head -1)"
  if echo "$frame" | grep -qE '/lib/x86_64-linux-gnu/lib(freeimage|raw|Qt6|jpeg|png|tiff|openjp|webp|jxr|Imath|OpenEXR|Iex|IlmThread|z\.|lzma|zstd|jbig|deflate|Lerc)'; then
    echo outside
  else
    echo ours
  fi
}

status=0
: >"$build/reproducers.txt"
for t in $targets; do
  found="$build/found/$t"
  crashes="$build/crashes/$t"
  mkdir -p "$found" "$crashes"
  limit=()
  [ "${FUZZ_RUNS:-}" = ci ] && limit=(-runs="${runs[$t]}")
  echo "== fuzz_$t: corpus, then ${seconds}s${limit:+ or ${runs[$t]} inputs}"
  if ! "$build/tests/fuzz/fuzz_$t" "$found" "$root/tests/fuzz/corpus/${corpus[$t]:-$t}" "${limit[@]}" \
      -dict="$root/tests/fuzz/dict/${dict[$t]}.dict" -max_total_time="$seconds" -seed="$seed" -rss_limit_mb=2048 -timeout=10 \
      -max_len=65536 -artifact_prefix="$crashes/" -print_final_stats=1 >"$build/fuzz_$t.log" 2>&1; then
    if [ "$(classify "$build/fuzz_$t.log")" = outside ]; then
      echo "outside finding in fuzz_$t (library code): recorded in $build/reproducers.txt"
      { echo "== fuzz_$t"; ls -1 "$crashes"; grep -E '^(==|SUMMARY|\s+#[0-9]+ )' "$build/fuzz_$t.log"; } \
        >>"$build/reproducers.txt"
    else
      echo "FINDING in fuzz_$t (see $build/fuzz_$t.log and $crashes/)"
      tail -60 "$build/fuzz_$t.log"
      status=1
    fi
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$build/fuzz_$t.log" | tr '\n' ' '
  echo
  if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    "$build/tests/fuzz/fuzz_$t" -merge=1 "$root/tests/fuzz/corpus/${corpus[$t]:-$t}" "$found" -rss_limit_mb=2048 -timeout=10 \
      >>"$build/fuzz_$t.log" 2>&1 || true
  fi
done
exit $status
