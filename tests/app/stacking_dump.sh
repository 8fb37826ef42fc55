#!/usr/bin/env bash
# The grill, the delivery car and the serving counter of Level 1 in --dump-state at two lengths:
# the grill holds burgers and the truck is away, then the truck is docked and open.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for seconds in 4 12; do
  "$bin" --headless --seed 1 --seconds "$seconds" --data-dir "$work/data$seconds" --content "$src/content" \
    --dump-state "$work/state$seconds.json" >"$work/out$seconds" 2>&1 || { cat "$work/out$seconds"; fail "the $seconds s run failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/out$seconds"; then fail "the $seconds s run logged a problem"; fi
done

python3 - "$work/state4.json" "$work/state12.json" <<'PY' || fail "the dumps do not show the grill and the delivery cycle"
import json, sys
def props(path):
    doc = json.load(open(path))
    objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
    def model(obj, kind):
        o = objects.get(obj) or sys.exit("no %s in %s" % (obj, path))
        for c in o["components"]:
            if c["type"] == kind: return c.get("properties", {})
        sys.exit("no %s on %s" % (kind, obj))
    return (model("Grill", "VMStackableBatchMulti"), model("DeliveryCar", "ModelDeliveryCar"),
            model("ServingCounter", "VMStackableBatchMulti"), objects)
grill, car, counter, objects = props(sys.argv[1])
if grill["Amount"] < 5 or grill["Capacity"] != 10: sys.exit("grill at 4 s: %r" % grill)
if grill["Label"] != "%d/10" % grill["Amount"]: sys.exit("grill label %r" % grill)
if car["GateOpen"] or car["TruckOpen"]: sys.exit("car at 4 s should be away: %r" % car)
if car["DeliveryTimerLabel"] in ("", "0") or not 0 < car["DeliveryTimerFill"] <= 0.5: sys.exit("car timer at 4 s: %r" % car)
if counter["Label"] != "0/8": sys.exit("counter %r" % counter)
grill, car, counter, objects = props(sys.argv[2])
if grill["Amount"] < 5: sys.exit("grill at 12 s: %r" % grill)
if not (car["GateOpen"] and car["TruckOpen"]): sys.exit("car at 12 s should be docked and open: %r" % car)
if car["DeliveryTimerLabel"] != "0" or car["DeliveryTimerFill"] != 0: sys.exit("car timer at 12 s: %r" % car)
truck = objects["DeliveryCar/Truck"]["position"]
if truck != [-6, 0, 12]: sys.exit("docked truck at %r" % truck)
PY
echo "stacking_dump: ok"
