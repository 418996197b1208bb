#!/usr/bin/env bash
# The main menu in a real window under Xvfb: it opens on the level map (home), then a replay pages it by a
# swipe on the map, by the tab bar, by a swipe on a page and by the bar again; the page changes are read
# from the log and screenshots of the map and of the last page are kept. Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/menu_tabs
script="$(cd "$(dirname "$0")/.." && pwd)/data/menu_tabs.txt"
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

fail() { echo "menu tabs smoke: $*" >&2; exit 1; }
run() {  # name, frames, extra arguments...
    local name=$1 frames=$2 status=0
    shift 2
    timeout 200 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --scene MenuScene --seed 3 --frames "$frames" \
        --data-dir "$work/data" --screenshot "$work/$name.png" "$@" >"$work/$name.log" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { tail -40 "$work/$name.log"; fail "hexfall exited with $status"; }
    grep -q "video driver: x11" "$work/$name.log" || fail "the x11 video driver was not used"
    [[ -s "$work/$name.png" ]] || fail "no screenshot $name.png"
}

run map 60
grep -q "LoadData star.dat" "$work/map.log" || fail "the level map did not build its levels"
if grep -q "Menu tab:" "$work/map.log"; then fail "the menu left home without input"; fi

run tabs 420 --input-script "$script"
tabs=$(grep -o "Menu tab: -\?[0-9]" "$work/tabs.log" | cut -d' ' -f3 | tr '\n' ' ')
[[ "$tabs" == "1 -2 -1 1 " ]] || fail "pages were '$tabs', expected '1 -2 -1 1 ' (swipe, bar, swipe, bar)"
echo "menu tabs smoke: ok"
