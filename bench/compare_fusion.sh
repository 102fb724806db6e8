#!/usr/bin/env bash
# Times the HDR fusion against enfuse on the same frames: 3 and 9 exposures of 24 MP
# (6000 x 4000) made from one real scene by re-exposure, 16-bit TIFF in and out.
#   (a) HDR() alone, a second call inside fuse_series (buffers exist),
#   (b) fuse_series, whole process (load, prepare, fuse, write),
#   (c) enfuse, whole process.
# enfuse comes from Debian's enfuse package and is installed here, never by the program.
#
#   bench/compare_fusion.sh [build-dir] [work-dir]
# SOURCE=<picture> picks another scene (any format FreeImage reads; default: the camera RAW
# sample of rawtran-doc); COUNTS="3 9" picks the series lengths.
set -euo pipefail

BUILD=${1:-build}
WORK=${2:-${TMPDIR:-/tmp}/brivanto-compare-fusion}
SOURCE=${SOURCE:-/usr/share/doc/rawtran/IMG_5952.CR2}
COUNTS=${COUNTS:-"3 9"}
FUSE="$BUILD/bench/fuse_series"
TIME=/usr/bin/time

if [ ! -x "$FUSE" ]; then
  echo "build fuse_series first: cmake --build $BUILD --target fuse_series" >&2
  exit 1
fi
missing=()
command -v enfuse >/dev/null 2>&1 || missing+=(enfuse)
[ -x "$TIME" ] || missing+=(time)
[ -f "$SOURCE" ] || missing+=(rawtran-doc)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get install -y -q "${missing[@]}" >/dev/null
fi

mkdir -p "$WORK"
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for N in $COUNTS; do
  DIR="$WORK/frames$N"
  if [ ! -f "$DIR/exposure$(printf %02d $((N - 1))).tif" ]; then
    mkdir -p "$DIR"
    "$FUSE" make "$DIR" "$N" "$SOURCE" >"$WORK/make$N.log" 2>&1
  fi
  FRAMES=("$DIR"/exposure*.tif)

  # (a) and (b): one run each; (b) is timed from outside like enfuse.
  A=$("$FUSE" -r "$WORK/a$N.tif" "${FRAMES[@]}" | awk '/^HDR_MS_REPEAT/ {print $2}')
  "$TIME" -f "%e %M" -o "$WORK/b$N.time" "$FUSE" "$WORK/fused$N.tif" "${FRAMES[@]}" >"$WORK/b$N.log"
  read -r B_S B_KB <"$WORK/b$N.time"
  "$TIME" -f "%e %M" -o "$WORK/c$N.time" enfuse --depth=16 --compression=none -o "$WORK/enfuse$N.tif" \
    "${FRAMES[@]}" >"$WORK/c$N.log" 2>&1
  read -r C_S C_KB <"$WORK/c$N.time"

  echo "=== $N exposures of 6000 x 4000 ==="
  grep -E '^(load|prepare|preview pass|full-size pass|weight maps|normalisation|smoothing|fusion|denoise|black and white point|HDR\(\) total|write) ' \
    "$WORK/b$N.log" | sed 's/^/  (b) /'
  awk -v a="$A" -v b="$B_S" -v bk="$B_KB" -v c="$C_S" -v ck="$C_KB" 'BEGIN {
    printf "  (a) HDR() alone          %8.0f ms\n", a
    printf "  (b) fuse_series process  %8.2f s   peak %6.0f MB\n", b, bk / 1024
    printf "  (c) enfuse process       %8.2f s   peak %6.0f MB\n", c, ck / 1024
    printf "  (c) / (b) time           %8.2f\n", c / b
    printf "  (b) / (c) peak memory    %8.2f\n", bk / ck
  }'
done
