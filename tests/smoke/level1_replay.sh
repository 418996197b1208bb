#!/usr/bin/env bash
# Plays level 1 from a replay script to its end (a cleared board or no shots left), headless and then in a
# real window under Xvfb with the same seed, and checks that both runs end in the same state.
# Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/level1_replay
script="$(cd "$(dirname "$0")/.." && pwd)/data/level1_twenty_shots.txt"
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
frames=3300

fail() { echo "level 1 replay: $*" >&2; exit 1; }

# A player who has been through the first level's guide: the replay's shots start at once.
for dir in "$work/headless-data" "$work/window-data"; do
    mkdir -p "$dir"
    echo '{"DoneTutorial":{"t":"i","v":1}}' >"$dir/prefs.json"
done

"$hexfall" --headless --level 1 --seed 7 --frames $frames --input-script "$script" \
    --data-dir "$work/headless-data" >"$work/headless.log" 2>&1 || fail "headless run failed"
timeout 280 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --level 1 --seed 7 --frames $frames \
    --input-script "$script" --data-dir "$work/window-data" --screenshot "$work/end.png" \
    >"$work/window.log" 2>&1 || fail "windowed run failed"
grep -q "video driver: x11" "$work/window.log" || fail "the x11 video driver was not used"

headless=$(grep "^end state:" "$work/headless.log" || true)
window=$(grep "^end state:" "$work/window.log" || true)
echo "headless: $headless"
echo "window:   $window"
[[ -n "$headless" ]] || fail "no end state in the headless run"
[[ "$headless" == "$window" ]] || fail "the two runs ended differently"
[[ "$headless" == *"shots left 0"* || "$headless" == *"balls on field 0"* ]] || fail "the level did not end"
[[ -s "$work/end.png" ]] || fail "no screenshot"
echo "level 1 replay: ok"
