#!/usr/bin/env bash
# The batch run's worker/GUI hand-off under ThreadSanitizer: builds only the run's test with
# -fsanitize=thread and runs it. Qt and FreeImage are not instrumented: reports from inside
# them are suppressed (tests/batch/tsan.supp); a report in our code fails the run.
# QT_NO_GLIB=1: Qt's own event dispatcher in every thread instead of GLib's, whose frees and
# locks (uninstrumented) otherwise show as races of Qt's internals now and then.
# Threads whose results are read after QThread::wait() (joined inside Qt, unseen) mark the
# edge with the release/acquire pair of calc/tsanannotate.h.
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
cmake --build "$build" -j "$jobs" --target test_batchrun
QT_NO_GLIB=1 TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:suppressions=$root/tests/batch/tsan.supp" \
  ctest --test-dir "$build" -R '^test_batchrun$' --output-on-failure
