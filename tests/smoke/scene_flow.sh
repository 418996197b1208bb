#!/usr/bin/env bash
# Runs the game from the loading scene into the menu in a real window under Xvfb: the loading bar fills,
# the fade runs, the menu scene activates and plays its music; screenshots of both are kept.
# Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/scene_flow
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

fail() { echo "scene flow smoke: $*" >&2; exit 1; }
run() {  # frames, screenshot name
    local status=0
    timeout 120 xvfb-run -a -s "-screen 0 540x960x24" \
        "$hexfall" --frames "$1" --data-dir "$work/data" --screenshot "$work/$2.png" >"$work/$2.log" 2>&1 ||
        status=$?
    [[ $status -eq 0 ]] || { cat "$work/$2.log"; fail "hexfall exited with $status"; }
    grep -q "video driver: x11" "$work/$2.log" || fail "the x11 video driver was not used"
    [[ -s "$work/$2.png" ]] || fail "no screenshot $2.png"
}

run 30 loading
grep -q "LoadingScene1" "$work/loading.log" || fail "the loading scene did not start"
if grep -q "Lanaguage" "$work/loading.log"; then fail "the menu opened before the bar was full"; fi

run 400 menu
grep -q "SceneController1" "$work/menu.log" || fail "no transition was started"
grep -q "Lanaguage" "$work/menu.log" || fail "the menu scene did not activate"
[[ -s "$work/data/currencydata.dat" ]] || fail "the wallet file was not written"
echo "scene flow smoke: ok"
