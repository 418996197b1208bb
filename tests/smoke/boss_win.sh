#!/usr/bin/env bash
# A boss level played in a real window under Xvfb, the hero and the boss fighting it out, driven
# by tests/data/boss_fight.txt: level 10, which the hero wins: the boss dies and its death clip wins
# the level.
# The player is past the first level's guide (a boss level is reached only after it).
# Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/boss_win
script="$(cd "$(dirname "$0")/.." && pwd)/data/boss_fight.txt"
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

fail() { echo "boss win: $*" >&2; exit 1; }

mkdir -p "$work/data"
echo '{"DoneTutorial":{"t":"i","v":1}}' >"$work/data/prefs.json"
timeout 285 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --level 10 --seed 7 --frames 5000 \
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
grep -q "Boss/Enter state: BossDeathState" "$log" || fail "the boss did not die"
grep -q "Boss fight won: level 10" "$log" || fail "the death clip did not win the level"
if grep -q "Boss fight lost" "$log"; then fail "the fight was lost"; fi
tr -d ' \n' <"$work/data/prefs.json" | grep -q '"lvl_0010":{"t":"i","v":1}' || fail "level 10 is not stored as won"
[[ -s "$work/end.png" ]] || fail "no screenshot"
echo "boss win: ok"
