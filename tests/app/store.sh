#!/usr/bin/env bash
# The store's ledger outlives the save, and Restore in the settings window restores from it: a no_ads bought by an earlier run comes back with the
# store's data after the save is lost, and its node rises once.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
pref() { python3 -c "import sqlite3,sys; r=sqlite3.connect(sys.argv[1]).execute('select value from prefs where key=?',(sys.argv[2],)).fetchone(); print(r[0] if r else '')" "$work/data/preferences.db" "$1"; }

mkdir -p "$work/data"
cat > "$work/data/store-ledger.json" <<'LEDGER'
{"nextTransaction": 2, "receipts": [{"transactionId": "txn-1", "productId": "no_ads", "state": "finished"}]}
LEDGER
for run in 1 2; do
  timeout 60 "$bin" --headless --seed 1 --frames 300 --data-dir "$work/data" --content "$src/content" >"$work/out" 2>&1 \
    || { cat "$work/out"; fail "run $run exited non-zero"; }
  [ "$(pref product_def_active_no_ads)" = "1" ] || fail "run $run: product_def_active_no_ads is '$(pref product_def_active_no_ads)'"
  [ "$(pref node_no_ads)" = "1" ] || fail "run $run: node_no_ads is '$(pref node_no_ads)', not raised once"
  [ "$(pref product_def_active_coins_pack)" = "0" ] || fail "run $run: coins_pack is active"
done
grep -q '"state": "finished"' "$work/data/store-ledger.json" || fail "the ledger lost its receipt"

# The settings window's Restore button: the owned no_ads is restored once, its node stays at 1.
[ "$(pref RestoreInitiated_no_ads)" = "0" ] || fail "restore ran before it was asked"
timeout 60 "$bin" --headless --seed 1 --frames 400 --data-dir "$work/data" --content "$src/content" \
  --input "$src/content/scripts/restore.jsonl" >"$work/out" 2>&1 || { cat "$work/out"; fail "the restore run failed"; }
[ "$(pref RestoreInitiated_no_ads)" = "1" ] || fail "Restore did not set RestoreInitiated_no_ads"
[ "$(pref node_no_ads)" = "1" ] || fail "restore raised node_no_ads again"
echo ok
