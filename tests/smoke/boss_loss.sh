#!/usr/bin/env bash
# Level 30 in a real window under Xvfb, the hero and the boss fighting it out: the boss's attacks bring
# the hero's health to zero and the level is lost. Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/boss_loss
fail() { echo "boss loss: $*" >&2; exit 1; }
source "$(dirname "$0")/lib/boss_fight.sh"

boss_fight 30
grep -q "Boss fight lost: level 30" "$log" || fail "the hero did not fall"
if grep -q "Boss/Enter state: BossDeathState" "$log"; then fail "the boss died"; fi
if tr -d ' \n' <"$work/data/prefs.json" | grep -q '"lvl_0030":'; then fail "level 30 is stored as won"; fi
echo "boss loss: ok"
