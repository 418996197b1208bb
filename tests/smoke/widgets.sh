#!/usr/bin/env bash
# Renders every UI widget in a real window under Xvfb and checks that the X11 driver drew it and that the
# frame was saved as a PNG. Args: path to widget_gallery, a work folder.
set -euo pipefail

gallery=${1:?path to widget_gallery}
work=${2:?work folder}
mkdir -p "$work"
shot="$work/widgets.png"
log="$work/widgets.log"
rm -f "$shot" "$log"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

status=0
timeout 120 xvfb-run -a -s "-screen 0 540x960x24" "$gallery" "$shot" >"$log" 2>&1 || status=$?
cat "$log"

fail() { echo "widgets smoke: $*" >&2; exit 1; }
[[ $status -eq 0 ]] || fail "widget_gallery exited with $status"
grep -q "video driver: x11" "$log" || fail "the x11 video driver was not used"
[[ -s "$shot" ]] || fail "no screenshot at $shot"
echo "widgets smoke: ok ($(stat -c %s "$shot") bytes)"
