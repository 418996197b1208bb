#!/usr/bin/env bash
# Level 10 in a real window under Xvfb, the hero and the boss fighting it out: the hero wins, the boss
# dies and its death clip wins the level. Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/boss_win
fail() { echo "boss win: $*" >&2; exit 1; }
source "$(dirname "$0")/lib/boss_fight.sh"

boss_fight 10
grep -q "Boss/Enter state: BossDeathState" "$log" || fail "the boss did not die"
grep -q "Boss fight won: level 10" "$log" || fail "the death clip did not win the level"
if grep -q "Boss fight lost" "$log"; then fail "the fight was lost"; fi
tr -d ' \n' <"$work/data/prefs.json" | grep -q '"lvl_0010":{"t":"i","v":1}' || fail "level 10 is not stored as won"
echo "boss win: ok"
