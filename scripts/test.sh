#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then the fuzz build (clang,
# AddressSanitizer+UndefinedBehaviorSanitizer), CI's one sanitizer build: it fuzzes, then runs
# the engine tests, the window tests and the whole corpora under the sanitizers. Any failure or
# sanitizer report fails the run. (-DBRIVANTO_SANITIZE=ON alone is gcc's sanitizer build of the
# engine, for developers without clang.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
bash "$root/scripts/install-deps.sh"

# Each step reports its wall and processor seconds (all its processes), to keep CI's cost in view.
cpu() { awk '{print $16 + $17}' "/proc/$$/stat"; }
step() {
  local name="$1" t0=$SECONDS c0
  shift
  c0="$(cpu)"
  "$@"
  echo "== step $name: $((SECONDS - t0)) s wall, $((($(cpu) - c0) / $(getconf CLK_TCK))) s processor"
}

# One PoCL kernel cache for every test run: compiling the device kernels costs about a minute of
# processor time per cold cache, the same for each build's test home.
export POCL_CACHE_DIR="${POCL_CACHE_DIR:-$root/build/pocl-cache}"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
step build cmake --build "$root/build" -j "$jobs"
step tests ctest --test-dir "$root/build" -j "$jobs" --output-on-failure

sanitizers=(ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

# Fuzzing: every target over its corpus, then a short bounded run each (a finding in our code
# fails; one inside FreeImage, LibRaw or Qt is listed in build-fuzz/reproducers.txt).
step fuzz env FUZZ_SECONDS="${FUZZ_SECONDS:-8}" FUZZ_RUNS="${FUZZ_RUNS:-ci}" bash "$root/scripts/fuzz.sh"
# The fuzz build's libraries carry ASan+UBSan: the engine tests, the window tests of the
# sanitizers and the whole corpora (fuzz.sh cuts long seeds to its -max_len) run there.
fuzzbuild="${FUZZ_BUILD:-$root/build-fuzz}"
step build-clang-sanitizer cmake --build "$fuzzbuild" -j "$jobs" --target clang_sanitizer_tests
step tests-clang-sanitizer env "${sanitizers[@]}" \
  ctest --test-dir "$fuzzbuild" -L clang_sanitizer -j "$jobs" --output-on-failure
# The batch run's worker/GUI hand-off under ThreadSanitizer (its own small build).
step tsan bash "$root/scripts/tsan.sh"
