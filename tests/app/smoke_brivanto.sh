#!/usr/bin/env bash
# Starts the real program on the offscreen platform with a generated three-image bracket on
# the command line, lets it run past the splash change-over and checks that it is still
# running, that its start-up log is complete and that the bracket was loaded.
# Usage: smoke_brivanto.sh <brivanto executable> <scratch folder> <make_bracket executable>
set -euo pipefail
exe="$1"
scratch="$2"
make_bracket="$3"
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/images"
"$make_bracket" "$scratch/images" 640 512 jpg
cd "$scratch/images"
HOME="$scratch/home" QT_QPA_PLATFORM=offscreen "$exe" dark.jpg middle.jpg bright.jpg \
  > "$scratch/stdout.txt" 2> "$scratch/stderr.txt" &
pid=$!
log="$scratch/home/Brivanto/startup.log"
# At least 6 s (past the splash change-over); on a loaded machine wait up to 20 s more for the
# log to be complete.
sleep 6
for _ in $(seq 1 200); do
  grep -qxF "Starting application Brivanto!" "$log" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
  status=0; wait "$pid" || status=$?
  echo "the program ended by itself with status $status (expected to be running after 6 s)"
  cat "$scratch/stderr.txt"
  exit 1
fi
kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
for line in "Programm-ID: Brivanto 200-3BF7CE82" "OpenCL initialisation finished" \
            "Argc: 4 Argv: $scratch/images/dark.jpg $scratch/images/middle.jpg $scratch/images/bright.jpg" \
            "Command Line Load:$scratch/images/dark.jpg $scratch/images/middle.jpg $scratch/images/bright.jpg" \
            "Starting application Brivanto!"; do
  if ! grep -qxF "$line" "$log"; then
    echo "startup.log lacks: $line"
    cat "$log"
    exit 1
  fi
done
test -f "$scratch/home/Brivanto/plugin.ini"
# The request was served before the window showed: each picture was read.
for name in dark middle bright; do
  if ! grep -q "Load: $scratch/images/$name.jpg" "$log"; then
    echo "startup.log shows no load of $name.jpg"
    cat "$log"
    exit 1
  fi
done
echo "running after 6 s; start-up log complete"
