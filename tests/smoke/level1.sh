#!/usr/bin/env bash
# Opens level 1 in the real game window under Xvfb (hexfall --level 1) for 30 frames and checks that
# the X11 driver drew it, that the field was built without errors and that the last frame was saved.
# Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}
mkdir -p "$work"
shot="$work/level1.png"
log="$work/level1.log"
rm -rf "$shot" "$log" "$work/level1-data"

# SDL must pick x11 by itself: a preset driver would hide a broken window path.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The system's display and GL libraries keep a few allocations to exit; they are not ours to report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

status=0
timeout 120 xvfb-run -a -s "-screen 0 540x960x24" \
    "$hexfall" --level 1 --frames 30 --data-dir "$work/level1-data" --screenshot "$shot" >"$log" 2>&1 || status=$?
cat "$log"

fail() { echo "level1 smoke: $*" >&2; exit 1; }
[[ $status -eq 0 ]] || fail "hexfall exited with $status"
grep -q "video driver: x11" "$log" || fail "the x11 video driver was not used"
if grep -q "\[error\]" "$log"; then fail "errors were logged"; fi
if grep -q "No ball theme equipped" "$log"; then fail "balls were made without a ball theme"; fi
[[ -s "$shot" ]] || fail "no screenshot at $shot"
echo "level1 smoke: ok ($(stat -c %s "$shot") bytes)"
