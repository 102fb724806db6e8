#!/bin/sh
# Times the alignment of a synthetic 3 x 24 MP exposure series (0 EV, -2 EV moved by 7,-5
# with a local bulge, +2 EV moved by -6,4) with this program's alignment and with
# align_image_stack from Debian's hugin-tools, on the same 16-bit TIFF frames, end to end
# (read, align, write the aligned frames). hugin-tools is installed here, for this
# comparison only.
#
#   bench/compare_align.sh [build-dir] [width height]
set -eu

BUILD=${1:-build}
WIDTH=${2:-6000}
HEIGHT=${3:-4000}
TOOL="$BUILD/bench/align_series"
[ -x "$TOOL" ] || { echo "missing $TOOL (build the bench targets first)"; exit 1; }

if ! command -v align_image_stack >/dev/null 2>&1; then
    echo "installing hugin-tools ..."
    if ! { apt-get install -y --no-install-recommends hugin-tools >/dev/null 2>&1 ||
           { apt-get update >/dev/null 2>&1 &&
             apt-get install -y --no-install-recommends hugin-tools >/dev/null 2>&1; }; }; then
        echo "hugin-tools could not be installed; no comparison"
        exit 2
    fi
fi

WORK=$(mktemp -d /tmp/compare_align.XXXXXX)
trap 'rm -rf "$WORK"' EXIT INT TERM

now() { date +%s.%N; }
elapsed() { echo "$2 - $1" | bc; }

echo "writing ${WIDTH}x${HEIGHT} frames to $WORK"
"$TOOL" write "$WORK" "$WIDTH" "$HEIGHT" 2>/dev/null
F="$WORK/frame0.tif $WORK/frame1.tif $WORK/frame2.tif"

echo "--- this program"
t0=$(now)
# shellcheck disable=SC2086
"$TOOL" align "$WORK/our_" $F 2>/dev/null
t1=$(now)
ours=$(elapsed "$t0" "$t1")

echo "--- align_image_stack"
t0=$(now)
# shellcheck disable=SC2086
align_image_stack -a "$WORK/ais_" $F >"$WORK/ais.log" 2>&1 || { tail -5 "$WORK/ais.log"; echo "align_image_stack failed"; }
t1=$(now)
theirs=$(elapsed "$t0" "$t1")
grep -iE "optimiz|control points|remapping|error|warn" "$WORK/ais.log" | head -8 || true
ls "$WORK"/ais_*.tif >/dev/null 2>&1 || echo "align_image_stack wrote no frames"

echo "this program:      ${ours} s"
echo "align_image_stack: ${theirs} s"
echo "ratio (this / align_image_stack): $(echo "scale=3; $ours / $theirs" | bc)"
