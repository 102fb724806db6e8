#!/usr/bin/env bash
# The batch run's worker/GUI hand-off and the host registry's slots under ThreadSanitizer:
# builds only their tests with -fsanitize=thread and runs them. Qt and FreeImage are not instrumented: reports from inside
# them are suppressed (tests/batch/tsan.supp); a report in our code fails the run.
# Threads whose results are read after QThread::wait() (joined inside Qt, unseen) mark the
# edge with the release/acquire pair of calc/tsanannotate.h.
# history_size=7: the longest access history, so that the earlier side of a report on a long
# run is still known; a report whose other stack is lost cannot match its suppression.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
build="$root/build-tsan"
# gcc instruments the resolvers of target_clones functions, which run before the TSan runtime
# is up: this build takes the default clone only (the threading is what it checks).
flags="-fsanitize=thread -fno-omit-frame-pointer -D'target_clones(...)=unused'"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVANTO_BENCH=OFF -DBRIVANTO_LINE_TABLES=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread
cmake --build "$build" -j "$jobs" --target test_batchrun test_calc_hosts
TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:history_size=7:suppressions=$root/tests/batch/tsan.supp" \
  ctest --test-dir "$build" -R '^(test_batchrun|test_calc_hosts)$' --output-on-failure
