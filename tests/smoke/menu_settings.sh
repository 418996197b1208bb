#!/usr/bin/env bash
# The settings as a new player meets them, in a real window under Xvfb: from the normal start the menu's
# settings button opens the popup, both volume sliders are dragged, the language is switched and the popup
# closed; a second launch on the same data folder opens the settings again and must show the kept volumes
# and language. Screenshots of both runs are kept. Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/menu_settings
data="$(cd "$(dirname "$0")/.." && pwd)/data"
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

fail() { echo "menu settings smoke: $*" >&2; exit 1; }
run() {  # name, frames, input script
    local status=0
    timeout 200 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --seed 3 --frames "$2" --input-script "$3" \
        --data-dir "$work/data" --screenshot "$work/$1.png" >"$work/$1.log" 2>&1 || status=$?
    [[ $status -eq 0 ]] || { tail -40 "$work/$1.log"; fail "hexfall exited with $status"; }
    grep -q "video driver: x11" "$work/$1.log" || fail "the x11 video driver was not used"
    grep -q "^end state: scene MenuScene" "$work/$1.log" || fail "$1 did not end in the menu"
    [[ -s "$work/$1.png" ]] || fail "no screenshot $1.png"
}
# A stored preference's value from prefs.json ("KEY":{"t":"f","v":0.2...}).
pref() { tr -d ' \n' <"$work/data/prefs.json" | grep -o "\"$1\":{[^}]*}" | sed 's/.*"v"://; s/}$//'; }
expect_prefs() {  # when
    local music sound language
    music=$(pref VOLUMEBGM)
    sound=$(pref VOLUMESFX)
    language=$(pref CHANGELANGUAGE)
    awk -v v="$music" 'BEGIN { exit !(v >= 0.15 && v <= 0.25) }' || fail "$1: music volume is '$music', not about 0.2"
    awk -v v="$sound" 'BEGIN { exit !(v >= 0.75 && v <= 0.85) }' || fail "$1: sound volume is '$sound', not about 0.8"
    [[ "$language" == 1 ]] || fail "$1: stored language is '$language', not 1"
}

# The drags end far from where they pressed, so a slider that only takes the press would fail here.
run settings 660 "$data/menu_settings.txt"
grep -q "Settings language: English" "$work/settings.log" || fail "the popup did not open in English"
grep -q "Settings language: Tiếng Việt" "$work/settings.log" || fail "the language button did not switch"
expect_prefs "after the settings"

# Opening the popup again sets its sliders from the sound sources, and a slider set to another value would
# store that one: the prefs still holding the dragged values shows the sources and sliders kept them.
run restart 420 "$data/menu_settings_restart.txt"
grep -q "Lanaguage3" "$work/restart.log" || fail "the restarted menu did not select Vietnamese"
grep -q "Settings language: Tiếng Việt" "$work/restart.log" || fail "the restarted popup does not show Vietnamese"
if grep -q "Settings language: English" "$work/restart.log"; then fail "the restarted popup showed English"; fi
expect_prefs "after the restart"
echo "menu settings smoke: ok"
