#!/usr/bin/env bash
# Tried as a new user would in a real window under Xvfb against the payment-centre stand-in on 127.0.0.1:
# start at the menu with a fresh data folder, open the shop from the tab bar, scroll to the coin packs,
# buy one with the card form (typed by the replay), see the checkout page, close it, and the order is
# queried, paid and its pack granted once; the coins arrive in the wallet and the menu's balance.
# Args: path to hexfall, a work folder. Skips (77) without the web view backend or Xvfb.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/shop_menu
script="$(cd "$(dirname "$0")/.." && pwd)/data/shop_menu.txt"
standin="$(dirname "$hexfall")/../tools/paycentre/paycentre-standin"
[[ -x "$standin" ]] || { echo "shop menu: no payment-centre stand-in built, skipped"; exit 77; }
command -v xvfb-run >/dev/null || { echo "shop menu: xvfb-run missing, skipped"; exit 77; }
ldd "$hexfall" | grep -q webkit2gtk || { echo "shop menu: built without the web view, skipped"; exit 77; }
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export GSETTINGS_BACKEND=memory
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/shop_webkit.supp"
fail() { echo "shop menu: $*" >&2; exit 1; }

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

# The stand-in with the game's built-in key and secret; its first line is its address.
"$standin" --port 0 --app-key hexfall-demo-app --secret hexfall-secret16 >"$work/standin.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -s "$work/standin.log" ]] && break; sleep 0.1; done
host=$(head -1 "$work/standin.log")
[[ "$host" == http://127.0.0.1:* ]] || fail "the stand-in did not start: $host"

# A form POST to the stand-in's admin endpoint through bash's own TCP redirection (no HTTP tool needed).
admin_post() {
    local path=$1 body=$2 reply
    exec 3<>"/dev/tcp/127.0.0.1/${host##*:}" || return 1
    printf 'POST %s HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n%s' \
        "$path" "${#body}" "$body" >&3
    reply=$(cat <&3)
    exec 3>&-
    [[ "$reply" == *'"ok":true'* ]]
}

# The player pays at the centre: the order is marked paid once it exists.
(
    for _ in $(seq 600); do
        admin_post /__admin/orders/mark "order_no=PC00000001&status=paid" && break
        sleep 0.1
    done
) &
pids+=($!)

HEXFALL_PAY_HOST="$host" timeout 200 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --scene MenuScene \
    --seed 3 --frames 1800 --input-script "$script" --data-dir "$work/data" --screenshot "$work/menu.png" \
    >"$work/run.log" 2>&1 || {
    tail -40 "$work/run.log"
    fail "hexfall failed"
}
log="$work/run.log"
grep -q "video driver: x11" "$log" || fail "the x11 video driver was not used"
grep -q "Menu tab: -2" "$log" || fail "the tab bar did not open the shop"
grep -q "OnConfirm_PayC.order_no => PC00000001" "$log" || fail "no card order was launched"
grep -q "WebViewCanvas page finished: http://127.0.0.1:[0-9]*/checkout/PC00000001" "$log" ||
    fail "the checkout page did not show"
grep -q "PayCenter Response client/orders/query" "$log" || fail "the order was not queried"
n=$(grep -c "IAPController OnChargeSuccess index = " "$log" || true)
[[ $n -eq 1 ]] || fail "$n packs were granted, expected one"
grep -q "IAPController OnChargeSuccess index = 0 " "$log" || fail "the 1,000 coins pack was not the one granted"
grep -q "DontDestroyOnLoad only works for root GameObjects" "$log" && fail "payment screens asked to outlive the menu"
grep -q "4111111111111111\|4111 1111" "$log" && fail "the card number reached the log"
grep -A1 "^Save Data currencydata.dat" "$log" | grep '"Coin"' | tail -1 | grep -q '"Coin":1000' ||
    fail "the wallet does not hold the 1000 coins of the pack"
[[ -s "$work/menu.png" ]] || fail "no screenshot"
echo "shop menu: ok"
