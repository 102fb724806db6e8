#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the bundle layout there: bin/ beside the
# data folders, the desktop file pointing at the installed program, the icon; then starts the
# installed program on the offscreen platform and checks that it finds its bundle.
# Usage: install_tree.sh <build folder> <scratch folder>
set -euo pipefail
build="$1"
scratch="$2"
rm -rf "$scratch"
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" > "$scratch.install.log"
for f in bin/brivanto images/startup.png help/help2_de_DE.pdf help/help2_en_GB.pdf help/help2_en_US.pdf \
         settings/shortcuts.ini settings/filmtypes.xml translations/brivanto_de_DE.qm \
         share/icons/hicolor/256x256/apps/brivanto.png share/applications/brivanto.desktop; do
  if [ ! -f "$prefix/$f" ]; then echo "missing in the install tree: $f"; exit 1; fi
done
head -c 5 "$prefix/help/help2_de_DE.pdf" | grep -q '%PDF-' || { echo "help2_de_DE.pdf is no PDF"; exit 1; }
grep -qx "Exec=$prefix/bin/brivanto %F" "$prefix/share/applications/brivanto.desktop" \
  || { echo "desktop file does not start the installed program"; cat "$prefix/share/applications/brivanto.desktop"; exit 1; }
grep -qx "Icon=brivanto" "$prefix/share/applications/brivanto.desktop"
mkdir -p "$scratch/home"
# Wait for the start-up log rather than a fixed time: a loaded machine (parallel tests) can take
# several seconds to start the program.
HOME="$scratch/home" QT_QPA_PLATFORM=offscreen "$prefix/bin/brivanto" > /dev/null 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  grep -qx "Starting application Brivanto!" "$scratch/home/Brivanto/startup.log" 2>/dev/null && \
    [ -f "$scratch/home/Brivanto/plugin.ini" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 0.5
if ! kill -0 "$pid" 2>/dev/null; then
  status=0; wait "$pid" || status=$?
  echo "installed program ended with status $status"; exit 1
fi
kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
grep -qx "ApplicationPath=$prefix/bin" "$scratch/home/Brivanto/plugin.ini"
grep -qx "Starting application Brivanto!" "$scratch/home/Brivanto/startup.log"
# The translations of the installed bundle were found (the locale line names a loaded locale).
if grep -q "Translation not loaded" "$scratch/home/Brivanto/startup.log"; then
  echo "installed program did not find its translations"; cat "$scratch/home/Brivanto/startup.log"; exit 1
fi
echo "install tree complete; installed program runs"
