#!/usr/bin/env bash
# A new player's first session in a real window under Xvfb, driven by a replay script: the loading screen,
# the level map, level 1 played to a clear, the level's coins flying into the wallet icon by icon, then home
# to the map, where level 2 is open. Args: path to hexfall, a work folder.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/first_session
script="$(cd "$(dirname "$0")/.." && pwd)/data/first_session.txt"
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

fail() { echo "first session: $*" >&2; exit 1; }

timeout 280 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --seed 7 --frames 4020 --input-script "$script" \
    --data-dir "$work/data" --screenshot "$work/map.png" >"$work/run.log" 2>&1 || {
    tail -40 "$work/run.log"
    fail "hexfall failed"
}
log="$work/run.log"
grep -q "video driver: x11" "$log" || fail "the x11 video driver was not used"
grep -q "Board cleared: level 0001" "$log" || fail "level 1 was not cleared"
# The coins arrive in steps (one share per landing icon) and add up to the level's 30.
steps=$(grep -A1 "^Save Data currencydata.dat" "$log" | grep -c '"Coin":[1-9]' || true)
[[ $steps -ge 2 ]] || fail "the coins did not fly in icon by icon ($steps wallet saves)"
grep -A1 "^Save Data currencydata.dat" "$log" | grep '"Coin"' | tail -1 | grep -q '"Coin":30' ||
    fail "the wallet does not hold the level's 30 coins"
tr -d ' \n' <"$work/data/prefs.json" | grep -q '"CurrentLevel":{"t":"i","v":2}' || fail "level 2 is not open"
grep -q "^end state: scene MenuScene" "$log" || fail "the run did not end on the map"
[[ -s "$work/map.png" ]] || fail "no screenshot"
echo "first session: ok"
