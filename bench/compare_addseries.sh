#!/usr/bin/env bash
# Times the whole loading road against align_image_stack followed by enfuse on the same
# frames: 3 and 9 exposures of 24 MP (6000 x 4000) made from one real scene by re-exposure
# (-2 EV .. +2 EV, 16-bit TIFF), the brightest frame moved by (7, -5) pixels.
#   (b) add_series, whole process: load, prepare, align (shift and mesh), de-ghost, fuse,
#       write the 16-bit TIFF;
#   (c) align_image_stack -a, then enfuse on the aligned frames, whole processes.
# enfuse and align_image_stack come from Debian's enfuse and hugin-tools packages and are
# installed here, never by the program.
#
#   bench/compare_addseries.sh [build-dir] [work-dir]
# SOURCE=<picture> picks another scene (default: the camera RAW sample of rawtran-doc);
# COUNTS="3 9" picks the series lengths. FRAMES="a.jpg b.jpg ..." times these files instead
# (any format both sides read, e.g. a JPEG series with one frame moved); COUNTS is then unused.
set -euo pipefail

BUILD=${1:-build}
WORK=${2:-${TMPDIR:-/tmp}/brivanto-compare-addseries}
SOURCE=${SOURCE:-/usr/share/doc/rawtran/IMG_5952.CR2}
COUNTS=${COUNTS:-"3 9"}
ADD="$BUILD/bench/add_series"
FUSE="$BUILD/bench/fuse_series"
TIME=/usr/bin/time

for tool in "$ADD" "$FUSE"; do
  if [ ! -x "$tool" ]; then
    echo "build the tools first: cmake --build $BUILD --target add_series fuse_series" >&2
    exit 1
  fi
done
missing=()
command -v enfuse >/dev/null 2>&1 || missing+=(enfuse)
command -v align_image_stack >/dev/null 2>&1 || missing+=(hugin-tools)
[ -x "$TIME" ] || missing+=(time)
[ -f "$SOURCE" ] || missing+=(rawtran-doc)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi

mkdir -p "$WORK"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
# Times add_series, then align_image_stack and enfuse, on the frames in "$@" under the name $1.
compare() {
  local N=$1 LABEL=$2
  shift 2
  local FRAMES=("$@")
  "$TIME" -f "%e %M" -o "$WORK/b$N.time" "$ADD" "$WORK/fused$N.tif" "${FRAMES[@]}" >"$WORK/b$N.log"
  read -r B_S B_KB <"$WORK/b$N.time"

  rm -f "$WORK"/ais"$N"_*.tif
  "$TIME" -f "%e %M" -o "$WORK/c1_$N.time" align_image_stack -a "$WORK/ais${N}_" "${FRAMES[@]}" >"$WORK/c1_$N.log" 2>&1
  "$TIME" -f "%e %M" -o "$WORK/c2_$N.time" enfuse --depth=16 --compression=none -o "$WORK/enfuse$N.tif" \
    "$WORK"/ais"$N"_*.tif >"$WORK/c2_$N.log" 2>&1
  read -r C1_S C1_KB <"$WORK/c1_$N.time"
  read -r C2_S C2_KB <"$WORK/c2_$N.time"

  echo "=== $LABEL ==="
  grep -E '^(===|stage|aligned|error|total|peak)' "$WORK/b$N.log" | sed 's/^/  (b) /'
  awk -v b="$B_S" -v bk="$B_KB" -v c1="$C1_S" -v c2="$C2_S" -v ck1="$C1_KB" -v ck2="$C2_KB" 'BEGIN {
    printf "  (b) add_series process            %8.2f s   peak %6.0f MB\n", b, bk / 1024
    printf "  (c) align_image_stack + enfuse    %8.2f s   (%.2f + %.2f)   peak %6.0f MB (%.0f, %.0f)\n", c1 + c2, c1, c2,
           (ck1 > ck2 ? ck1 : ck2) / 1024, ck1 / 1024, ck2 / 1024
    printf "  (c) / (b) time                    %8.2f\n", (c1 + c2) / b
  }'
}

if [ -n "${FRAMES:-}" ]; then
  read -r -a GIVEN <<<"$FRAMES"
  compare "${#GIVEN[@]}" "${#GIVEN[@]} given frames (${GIVEN[0]##*/} ...)" "${GIVEN[@]}"
  exit 0
fi
for N in $COUNTS; do
  DIR="$WORK/frames$N"
  LAST=$(printf %02d $((N - 1)))
  if [ ! -f "$DIR/shifted$LAST.tif" ]; then
    mkdir -p "$DIR"
    "$FUSE" make "$DIR" "$N" "$SOURCE" >"$WORK/make$N.log" 2>&1
    "$ADD" shift "$DIR/exposure$LAST.tif" "$DIR/shifted$LAST.tif" 7 -5
    rm "$DIR/exposure$LAST.tif"
  fi
  compare "$N" "$N exposures of 6000 x 4000, the brightest moved by (7, -5)" "$DIR"/exposure*.tif "$DIR/shifted$LAST.tif"
done
