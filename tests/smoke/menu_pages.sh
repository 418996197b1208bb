#!/usr/bin/env bash
# Every page of the main menu in a real window under Xvfb, as a level-12 player: a replay visits each tab,
# claims an achievement, opens the backpack's three sub-tabs (and the starter bundle) and the ball kinds,
# the daily missions and calendar (claiming day 1), spins the lucky wheel, takes the calendar entry,
# draws once at the gacha and opens the skill descriptions. Each step is read from the log; the last
# frame is kept as a screenshot. Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/menu_pages
script="$(cd "$(dirname "$0")/.." && pwd)/data/menu_pages.txt"
rm -rf "$work"
mkdir -p "$work/data"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
# A save key of this test's own, so that it can write the records it starts from.
export HEXFALL_SAVE_KEY=menu-pages-smoke

fail() { echo "menu pages smoke: $*" >&2; exit 1; }

# Writes <data>/<name>.dat from plain JSON, in the save files' form (the text XOR the save key).
seed() {  # name, json
    printf '%s' "$2" | HEXFALL_SAVE_KEY="$HEXFALL_SAVE_KEY" perl -e '
        my $k = $ENV{HEXFALL_SAVE_KEY}; local $/; my $t = <STDIN>; my $o = "";
        for my $i (0 .. length($t) - 1) { $o .= chr(ord(substr($t, $i, 1)) ^ ord(substr($k, $i % length($k), 1))) }
        print $o;' >"$work/data/$1.dat"
}

# Level 12, past the tutorial, the survey and the offer reminder (confirmed just now).
now=$(date '+%Y-%m-%d %H:%M:%S')
cat >"$work/data/prefs.json" <<JSON
{"CurrentLevel":{"t":"i","v":12},"CHANGELANGUAGE":{"t":"i","v":0},"DoneTutorial":{"t":"i","v":1},
 "ShowSurvey":{"t":"i","v":1},"PopUpTime":{"t":"s","v":"$now"}}
JSON
seed currencydata '{"Gem":500,"Coin":1000}'
milestones='[{"isClaimed":false,"isUnlocked":true},{"isClaimed":false,"isUnlocked":false},{"isClaimed":false,"isUnlocked":false}]'
closed='[{"isClaimed":false,"isUnlocked":false},{"isClaimed":false,"isUnlocked":false},{"isClaimed":false,"isUnlocked":false}]'
rows="{\"id\":1,\"milestoneDTOs\":$milestones,\"progress\":5,\"currentMilestone\":0,\"currentRewardIndex\":0,\"isCompleted\":false}"
for id in 2 3 4 5; do
    rows="$rows,{\"id\":$id,\"milestoneDTOs\":$closed,\"progress\":0,\"currentMilestone\":0,\"currentRewardIndex\":0,\"isCompleted\":false}"
done
seed achievement "{\"data\":[$rows]}"

status=0
timeout 250 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --scene MenuScene --seed 5 --frames 2820 \
    --input-script "$script" --data-dir "$work/data" --screenshot "$work/last.png" >"$work/run.log" 2>&1 || status=$?
log="$work/run.log"
[[ $status -eq 0 ]] || { tail -40 "$log"; fail "hexfall exited with $status"; }
grep -q "video driver: x11" "$log" || fail "the x11 video driver was not used"
[[ -s "$work/last.png" ]] || fail "no screenshot"

tabs=$(grep -o "Menu tab: -\?[0-9]" "$log" | cut -d' ' -f3 | tr '\n' ' ')
[[ "$tabs" == "-1 1 2 -2 0 2 0 " ]] || fail "pages were '$tabs', expected '-1 1 2 -2 0 2 0 '"
expect() {  # what, pattern
    grep -q -- "$2" "$log" || fail "$1 (no '$2' in the log)"
}
expect "the achievement was not claimed" "^1 claim rewards"
expect "the hero sub-tab did not open" "^12$"
expect "the inventory sub-tab did not lay out its slots" "^No equipment equipped."
grep -A1 "^Save Data inventory.dat" "$log" | grep -q "BWoR1" || fail "the starter bundle was not claimed"
expect "the ball kinds were not listed" "^isUnlocked: "
expect "day 1 of the calendar was not claimed" "^Claim daily login reward: day 1"
expect "the lucky wheel did not open" "^Popup opened"
grep -q "LastSpinTime" "$work/data/prefs.json" || fail "the lucky wheel did not spin"
# Some wallet save takes exactly the draw's 20 gems.
grep -A1 "^Save Data currencydata.dat" "$log" | grep -o '"Gem":[0-9]*' | cut -d: -f2 |
    awk 'NR > 1 && prev - $1 == 20 { found = 1 } { prev = $1 } END { exit !found }' ||
    fail "the gacha draw did not take its 20 gems"
expect "the gacha did not grant its piece" "^Gacha get new equipment\|^Equipment duplicate: "
if grep -q "Hien popup" "$log"; then fail "a level-12 player met the sub-tab lock"; fi
echo "menu pages smoke: ok"
