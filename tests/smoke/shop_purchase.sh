#!/usr/bin/env bash
# Real-money packs bought in a real window under Xvfb, against the payment-centre stand-in on 127.0.0.1:
# the shop page alone (--scene ShopScene), a coin pack paid with PayPal and one paid with the card form
# (typed by the replay), each checkout page shown in the embedded web view, each order queried when the
# page is closed and its pack granted once; the coins arrive in the wallet.
# Args: path to hexfall, a work folder. Skips (77) without the web view backend or Xvfb.
set -euo pipefail

hexfall=${1:?path to hexfall}
work=${2:?work folder}/shop_purchase
script="$(cd "$(dirname "$0")/.." && pwd)/data/shop_purchase.txt"
standin="$(dirname "$hexfall")/../tools/paycentre/paycentre-standin"
[[ -x "$standin" ]] || { echo "shop purchase: no payment-centre stand-in built, skipped"; exit 77; }
command -v xvfb-run >/dev/null || { echo "shop purchase: xvfb-run missing, skipped"; exit 77; }
ldd "$hexfall" | grep -q webkit2gtk || { echo "shop purchase: built without the web view, skipped"; exit 77; }
rm -rf "$work"
mkdir -p "$work"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export GSETTINGS_BACKEND=memory
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/shop_webkit.supp"
fail() { echo "shop purchase: $*" >&2; exit 1; }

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

# The player pays at the centre: each order is marked paid once it exists (numbers run from PC00000001).
(
    for n in 1 2; do
        for _ in $(seq 600); do
            admin_post /__admin/orders/mark "order_no=PC0000000$n&status=paid" && break
            sleep 0.1
        done
    done
) &
pids+=($!)

HEXFALL_PAY_HOST="$host" timeout 200 xvfb-run -a -s "-screen 0 540x960x24" "$hexfall" --scene ShopScene \
    --seed 3 --frames 2400 --input-script "$script" --data-dir "$work/data" --screenshot "$work/shop.png" \
    >"$work/run.log" 2>&1 || {
    tail -40 "$work/run.log"
    fail "hexfall failed"
}
log="$work/run.log"
grep -q "video driver: x11" "$log" || fail "the x11 video driver was not used"
pages=$(grep -c "WebViewCanvas page finished: http://127.0.0.1:[0-9]*/checkout/PC0000000[12]" "$log" || true)
[[ $pages -ge 2 ]] || fail "the two checkout pages did not show ($pages)"
grep -q "LaunchPaypalCharge_PayC.order_no => PC00000001" "$log" || fail "no PayPal order was launched"
grep -q "OnConfirm_PayC.order_no => PC00000002" "$log" || fail "no card order was launched"
queries=$(grep -c "PayCenter Response client/orders/query" "$log" || true)
[[ $queries -ge 2 ]] || fail "the orders were not queried ($queries replies)"
for pack in 0 1; do
    n=$(grep -c "IAPController OnChargeSuccess index = $pack " "$log" || true)
    [[ $n -eq 1 ]] || fail "pack $pack was granted $n times"
done
grep -q "4111111111111111\|4111 1111" "$log" && fail "the card number reached the log"
grep -A1 "^Save Data currencydata.dat" "$log" | grep '"Coin"' | tail -1 | grep -q '"Coin":3200' ||
    fail "the wallet does not hold the 3200 coins of the two packs"
[[ -s "$work/shop.png" ]] || fail "no screenshot"
echo "shop purchase: ok"
