#!/usr/bin/env bash
# Coverage of each file reader by its committed fuzz corpus (not part of CI). Builds the replay
# drivers of tests/fuzz with clang's source-based coverage in build-cov/ (no sanitizers),
# replays tests/fuzz/corpus/<target>/ through each target and prints, per target, the line and
# region coverage of the reader's own source files (listed below), then one line per file.
#   COV_TARGETS="image chainfile"  only these targets
#   COV_JOBS=4                     build jobs (default: half the cores)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${COV_BUILD:-$root/build-cov}"
jobs="${COV_JOBS:-$(( ($(nproc) + 1) / 2 ))}"
targets="${COV_TARGETS:-image seriesproject seriesdata kernelini filmtypes chainfile hdroperators operatordock ppoperators options usersettings presets windowini textures ppdock batchload projectwindow}"

declare -A corpus=([batchload]=image)
# The reader's own files: the code each target exists to test (shared helpers it merely passes
# through, like the pixel kernels behind a fusion, are left out).
declare -A sources=(
  [image]="series/imageloader.cpp series/exposure.cpp series/exif.cpp calc/KQ_convert.cpp"
  [seriesproject]="series/project.cpp series/exposureseries_project.cpp"
  [seriesdata]="series/project.cpp series/exposureseries_project.cpp"
  [kernelini]="kernels/kernelspeed.cpp"
  [filmtypes]="chains/filmtypes.cpp"
  [chainfile]="chains/postprocessing.cpp"
  [hdroperators]="panels/hdroperatordockwidget.cpp"
  [operatordock]="panels/hdroperatordockwidget.cpp"
  [ppoperators]="postprocessing/hdrpostprocessingdockwidget.cpp postprocessing/ppoperatortexts.cpp"
  [options]="dialogs/hdroptionswindow.cpp"
  [usersettings]="services/shortcuts.cpp services/options.cpp services/foldermemory.cpp"
  [presets]="postprocessing/hdrpresetsdockwidget_files.cpp postprocessing/hdrpresetsdockwidget.cpp"
  [windowini]="app/hdrmainwindow_state.cpp"
  [textures]="app/hdrmainwindow_services.cpp"
  [ppdock]="postprocessing/hdrpostprocessingdockwidget_chain.cpp"
  [batchload]="batch/hdrbatchthreads.cpp"
  [projectwindow]="app/hdrmainwindow_project.cpp series/project.cpp series/exposureseries_project.cpp"
)

# Processor variants (target_clones) are left out, as in the fuzz build.
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  -DBRIVANTO_BENCH=OFF "-DCMAKE_CXX_FLAGS=-O1 -fprofile-instr-generate -fcoverage-mapping -D'target_clones(...)='" \
  "-DCMAKE_C_FLAGS=-O1 -fprofile-instr-generate -fcoverage-mapping" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate" >/dev/null
cmake --build "$build" -j "$jobs" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done) >/dev/null

export QT_QPA_PLATFORM=offscreen
rm -rf "$build/profiles"
mkdir -p "$build/profiles"
printf '%-15s %7s %14s %16s %s\n' target inputs "lines" "regions" "files"
for t in $targets; do
  dir="$root/tests/fuzz/corpus/${corpus[$t]:-$t}"
  raw="$build/profiles/$t.profraw"
  LLVM_PROFILE_FILE="$raw" "$build/tests/fuzz/fuzz_$t" "$dir" >"$build/profiles/$t.log" 2>&1 ||
    { echo "fuzz_$t failed on its corpus (see $build/profiles/$t.log)"; exit 1; }
  llvm-profdata-14 merge -sparse "$raw" -o "$build/profiles/$t.profdata"
  files=()
  for s in ${sources[$t]}; do files+=("$root/$s"); done
  report="$(llvm-cov-14 report "$build/tests/fuzz/fuzz_$t" -instr-profile="$build/profiles/$t.profdata" "${files[@]}")"
  echo "$report" >"$build/profiles/$t.txt"
  # Columns of the TOTAL row: regions, missed, cover, functions, missed, executed, lines, missed, cover.
  read -r _ regions rmiss rcover _ _ _ lines lmiss lcover _ < <(echo "$report" | grep '^TOTAL')
  printf '%-15s %7s %6s of %-6s %7s of %-6s %s\n' "$t" "$(find "$dir" -type f | wc -l)" "$lcover" "$lines" \
    "$rcover" "$regions" "${sources[$t]}"
done
echo
echo "Per file:"
for t in $targets; do
  echo "== $t"
  grep -vE '^(-|Filename|TOTAL|$)' "$build/profiles/$t.txt" |
    awk -v root="$root/" '{ f = $1; sub(root, "", f); printf "  %-48s lines %s of %s, regions %s of %s\n", f, $10, $8, $4, $2 }'
done
