#!/usr/bin/env bash
# Opens the real game window under Xvfb for 60 frames and checks that the X11 driver drew it and that
# the last frame was saved as a PNG. Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}
mkdir -p "$work"
shot="$work/window.png"
log="$work/window.log"
rm -f "$shot" "$log"

# SDL must pick x11 by itself: a preset driver would hide a broken window path.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The system's display and GL libraries keep a few allocations to exit; they are not ours to report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

status=0
timeout 120 xvfb-run -a -s "-screen 0 540x960x24" \
    "$hexfall" --frames 60 --data-dir "$work/data" --screenshot "$shot" >"$log" 2>&1 || status=$?
cat "$log"

fail() { echo "window smoke: $*" >&2; exit 1; }
[[ $status -eq 0 ]] || fail "hexfall exited with $status"
grep -q "video driver: x11" "$log" || fail "the x11 video driver was not used"
[[ -s "$shot" ]] || fail "no screenshot at $shot"
echo "window smoke: ok ($(stat -c %s "$shot") bytes)"
