#!/usr/bin/env bash
# A boss level played in a real window under Xvfb, the hero and the boss fighting it out, driven
# by tests/data/boss_fight.txt: level 30, which the hero loses: the boss's attacks bring the hero's
# health to zero.
# The player is past the first level's guide (a boss level is reached only after it).
# Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/boss_loss
script="$(cd "$(dirname "$0")/.." && pwd)/data/boss_fight.txt"
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

fail() { echo "boss loss: $*" >&2; exit 1; }

mkdir -p "$work/data"
echo '{"DoneTutorial":{"t":"i","v":1}}' >"$work/data/prefs.json"
timeout 285 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --level 30 --seed 7 --frames 5000 \
    --input-script "$script" --data-dir "$work/data" --screenshot "$work/end.png" >"$work/run.log" 2>&1 || {
    tail -40 "$work/run.log"
    fail "hexfall failed"
}
log="$work/run.log"
grep -q "video driver: x11" "$log" || fail "the x11 video driver was not used"
if grep -q "\[error\]" "$log"; then fail "errors were logged"; fi
# The four-state loop ran: both sides took their turns on the board and attacked.
grep -q "ENTER state:</color> BossActionState" "$log" || fail "the boss never got its action"
grep -q "Player Deals" "$log" || fail "the hero never hit"
grep -q "Player lost" "$log" || fail "the boss never hit"
grep -q "Boss fight lost: level 30" "$log" || fail "the hero did not fall"
if grep -q "Boss/Enter state: BossDeathState" "$log"; then fail "the boss died"; fi
if tr -d ' \n' <"$work/data/prefs.json" | grep -q '"lvl_0030":'; then fail "level 30 is stored as won"; fi
[[ -s "$work/end.png" ]] || fail "no screenshot"
echo "boss loss: ok"
