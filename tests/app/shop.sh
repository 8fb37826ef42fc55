#!/usr/bin/env bash
# The shop run goes on from the first upgrades' save: it closes the booster offer that follows the
# start (its HUD button stays), opens the shop from the HUD, buys the starter pack, exchanges 10
# gems for coins, takes a daily reward by advert and walks to the money bundle in the yard, whose
# offer it accepts. The save, the analytics log and the store's ledger show each step; a failed or
# pending purchase grants nothing, and a lost save gets the pack back from the store's data once.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
pref() { python3 -c "import sqlite3,sys; r=sqlite3.connect(sys.argv[1]).execute('select value from prefs where key=?',(sys.argv[2],)).fetchone(); print(r[0] if r else '')" "$1/preferences.db" "$2"; }
run() {  # data-dir frames script [options...]
  local dir="$1" frames="$2" script="$3"; shift 3
  timeout 120 "$bin" --headless --seed 1 --frames "$frames" --data-dir "$dir" --content "$src/content" \
    ${script:+--input "$src/content/scripts/$script"} "$@" >"$work/out" 2>&1 || { cat "$work/out"; fail "run $script $* failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "run $script $* logged a problem"; fi
}

run "$work/base" 4260 first-upgrade.jsonl
[ "$(pref "$work/base" OfferPerformed_starter_pack)" = "1" ] || fail "the starter pack's offer did not come at player level 2"
hard0=$(pref "$work/base" __inventory_hard); hard0=${hard0:-0}

cp -r "$work/base" "$work/shop"
run "$work/shop" 1100 shop.jsonl
python3 - "$work/shop" "$hard0" <<'PY' || fail "the save or the analytics log does not show the shop run"
import json, sqlite3, sys
d, hard0 = sys.argv[1], int(sys.argv[2])
prefs = dict(sqlite3.connect(d + "/preferences.db").execute("select key, value from prefs"))
def want(key, value, why):
    if str(prefs.get(key)) != str(value): sys.exit("%s = %r, not %r: %s" % (key, prefs.get(key), value, why))
want("product_def_active_starter_pack", 1, "the starter pack was bought")
want("NodeUpgradePerformed_starter_pack", 1, "its no-ads node grant ran")
want("node_no_ads", 1, "the pack's no ads")
want("__inventory_hard", hard0 + 190, "200 gems of the pack, 10 exchanged")
want("RvCountLeft_daily_shop", 2, "one daily advert of three taken")
if json.loads(prefs.get("App_OfferButtonsPath", "{}")).get("OfferGuids") != ["offer_booster_forever"]:
    sys.exit("App_OfferButtonsPath = %r: the closed booster offer keeps its HUD button" % prefs.get("App_OfferButtonsPath"))
lines = [json.loads(l) for l in open(d + "/analytics.jsonl")]
flows = [l["args"] for l in lines if l["call"] == "ResourceFlowEvent"]
def flow(kind, currency, amount, reason):
    return any(f["flowType"] == kind and f["currency"] == currency and f["flowAmount"] == amount and f["flowReason"] == reason
               and f["itemType"] == "sourceType" and f["itemId"] == "sourceId" for f in flows)
if not flow("Source", "currency_hard", 200, "InAppPurchase"): sys.exit("no InAppPurchase source of 200 gems: %r" % flows)
if not flow("Sink", "currency_hard", 10, "Other"): sys.exit("no sink of 10 gems")
if not any(f["flowType"] == "Source" and f["currency"] == "currency_soft" and f["flowReason"] == "Other" for f in flows): sys.exit("no coin source Other")
if not any(f["flowType"] == "Source" and f["currency"] == "currency_soft" and f["flowReason"] == "RewardedVideoAd" for f in flows): sys.exit("no coin source RewardedVideoAd")
if not any(l["call"] == "DesignEvent" and l["args"]["eventName"].startswith("RewardedOfferMoney:Scene0:") for l in lines): sys.exit("no RewardedOfferMoney event")
if not any(l["call"] == "RewardedAdSuggested" and l["args"]["placementName"] == "Offer_MoneyBundle" for l in lines): sys.exit("no Offer_MoneyBundle suggestion")
ledger = json.load(open(d + "/store-ledger.json"))
if not any(r["productId"] == "starter_pack" and r["state"] == "finished" for r in ledger["receipts"]): sys.exit("ledger %r" % ledger)
PY

# A failed or pending purchase grants nothing and writes no InAppPurchase line.
for outcome in fail pending; do
  rm -rf "$work/o"; cp -r "$work/base" "$work/o"
  run "$work/o" 1100 shop.jsonl --store-outcome "$outcome"
  grep -q InAppPurchase "$work/o/analytics.jsonl" && fail "--store-outcome $outcome wrote an InAppPurchase line"
  [ "$(pref "$work/o" product_def_active_starter_pack)" = "0" ] || fail "--store-outcome $outcome: the pack is active"
done

# The save lost, the ledger kept: the next start's data brings the pack back once, and Restore
# runs its pass.
mkdir -p "$work/lost"; cp "$work/shop/store-ledger.json" "$work/lost/"
run "$work/lost" 300 ""
[ "$(pref "$work/lost" product_def_active_starter_pack)" = "1" ] || fail "the pack did not come back with the store's data"
[ "$(pref "$work/lost" node_no_ads)" = "1" ] || fail "node_no_ads is '$(pref "$work/lost" node_no_ads)', not 1"
run "$work/lost" 400 restore.jsonl
[ "$(pref "$work/lost" RestoreInitiated_starter_pack)" = "1" ] || fail "Restore did not set RestoreInitiated_starter_pack"
[ "$(pref "$work/lost" node_no_ads)" = "1" ] || fail "the restore raised node_no_ads again"
echo ok
