#!/usr/bin/env bash
# The web checkout in a real webkit2gtk view under Xvfb (webcheckout_smoke): a stand-in checkout page on
# 127.0.0.1 moves on to its end address, the end poll sees it, the order is committed and granted once.
# Args: path to hexfall (unused), a work folder. Skips (77) when the GTK backend or Xvfb is missing.
set -euo pipefail

work=${2:?work folder}/webcheckout
program=${WEBCHECKOUT_PROGRAM:-}
[[ -n "$program" && -x "$program" ]] || { echo "webcheckout smoke: no GTK backend built, skipped"; exit 77; }
command -v xvfb-run >/dev/null || { echo "webcheckout smoke: xvfb-run missing, skipped"; exit 77; }
rm -rf "$work"
mkdir -p "$work/data"

export GSETTINGS_BACKEND=memory
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
status=0
timeout 120 xvfb-run -a -s "-screen 0 540x960x24" "$program" "$work/data" >"$work/run.log" 2>&1 || status=$?
if [[ $status -ne 0 ]]; then
    cat "$work/run.log"
    echo "webcheckout smoke: exited with $status" >&2
    exit 1
fi
grep -q "webcheckout: granted once" "$work/run.log" || { cat "$work/run.log"; exit 1; }
grep -q "page finished: http://127.0.0.1:[0-9]*/checkout/done" "$work/run.log" || { cat "$work/run.log"; echo "no end page in the log" >&2; exit 1; }
echo "webcheckout smoke: ok"
