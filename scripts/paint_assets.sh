#!/usr/bin/env bash
# Repaints the embedded pictures (icons, cursors, style-sheet pictures) into
# resources/ and rewrites resources/assets.cmake. Optional argument: a PNG path
# for a contact sheet of everything.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$BUILD" --target brivanto_assetpainter
QT_QPA_PLATFORM=offscreen "$BUILD/resources/brivanto_assetpainter" write resources
if [ $# -ge 1 ]; then
  QT_QPA_PLATFORM=offscreen "$BUILD/resources/brivanto_assetpainter" sheet "$1"
fi
