# Shared by boss_win.sh and boss_loss.sh: plays a boss level in a real window under Xvfb from
# tests/data/boss_fight.txt and checks that the four-state loop ran and both sides attacked.
# Usage (after setting `hexfall`, `work` and a `fail` function): boss_fight LEVEL; the log is then in $log.

boss_fight() {
    local level=$1
    local script
    script="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/data/boss_fight.txt"
    rm -rf "$work"
    mkdir -p "$work/data"
    unset SDL_VIDEODRIVER
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
    # The player is past the first level's guide (a boss level is reached only after it).
    echo '{"DoneTutorial":{"t":"i","v":1}}' >"$work/data/prefs.json"
    timeout 285 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --level "$level" --seed 7 --frames 5000 \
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
    [[ -s "$work/end.png" ]] || fail "no screenshot"
}
