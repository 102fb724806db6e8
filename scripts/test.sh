#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the pixel
# library and its tests again with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs those. Any failure or sanitizer report fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
bash "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVANTO_SANITIZE=ON
cmake --build "$root/build-asan" -j "$jobs" --target engine_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" -L engine -j "$jobs" --output-on-failure

# Fuzzing: every target over its corpus, then a short bounded run each (a finding in our code
# fails; one inside FreeImage, LibRaw or Qt is listed in build-fuzz/reproducers.txt).
FUZZ_SECONDS="${FUZZ_SECONDS:-8}" bash "$root/scripts/fuzz.sh"
