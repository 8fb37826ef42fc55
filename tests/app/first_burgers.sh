#!/usr/bin/env bash
# The first-burgers run: the joystick walks the player from the entrance to the grill, burgers
# fly onto its stack, then it walks round the kitchen, past the seasoning line's loading tray (which
# takes the raw burgers: the serving counter takes seasoned dishes only), to the counter's back. Two
# dumps: one while it stands at the grill, one at the end.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for seconds in 13 19; do
  "$bin" --headless --seed 1 --input "$src/content/scripts/first-burgers.jsonl" --seconds "$seconds" \
    --data-dir "$work/data$seconds" --content "$src/content" --dump-state "$work/state$seconds.json" \
    >"$work/out$seconds" 2>&1 || { cat "$work/out$seconds"; fail "the $seconds s run failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/out$seconds"; then fail "the $seconds s run logged a problem"; fi
done

python3 - "$work/state13.json" "$work/state19.json" <<'PY' || fail "the dumps do not show the first burgers"
import json, math, sys
def load(path):
    doc = json.load(open(path))
    return {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
def props(objects, path, kind):
    o = objects.get(path) or sys.exit("no %s" % path)
    for c in o["components"]:
        if c["type"] == kind: return c.get("properties", {})
    sys.exit("no %s on %s" % (kind, path))
def pointers(objects, name):
    return [p for p in objects if p.startswith("PrefabPool<%s>/" % name) and p.count("/") == 1]

grill_time, end = load(sys.argv[1]), load(sys.argv[2])

# At the grill.
player = grill_time["Player"]
px, _, pz = player["position"]
if math.dist((px, pz), (0, -10)) < 5: sys.exit("the player did not walk: %r" % player["position"])
if not (-7.5 <= px <= -4.5 and 3.6 <= pz <= 5.0): sys.exit("the player is not at the grill: %r" % player["position"])
model = props(grill_time, "Player", "ModelPlayer")
stack = props(grill_time, "Player/Avatar/CarriedStack", "VMStack")
if stack["Count"] <= 0: sys.exit("nothing on the stack at the grill: %r" % stack)
if not model["IsHolding"] or not model["IsWorking"]: sys.exit("player at the grill: %r" % model)
counter = props(grill_time, "ServingCounter", "VMStackableBatchMulti")
if counter["Amount"] != 0 or not counter["IsEmpty"]: sys.exit("counter before: %r" % counter)
if len(pointers(grill_time, "CanvasPointer")) != 1: sys.exit("no pointer over the empty counter")
carried = stack["Count"]

# At the end.
stack = props(end, "Player/Avatar/CarriedStack", "VMStack")
model = props(end, "Player", "ModelPlayer")
counter = props(end, "ServingCounter", "VMStackableBatchMulti")
if stack["Count"] != 0 or model["IsHolding"]: sys.exit("the stack is not empty at the end: %r" % stack)
tray = props(end, "SeasoningLine/LoadingTray", "VMStackableBatchMulti")
line = props(end, "SeasoningLine", "ModelConveyor")
if counter["Amount"] != 0: sys.exit("the counter took raw burgers: %r" % counter)
if tray["Amount"] < 1 or not line["IsWorking"]: sys.exit("the %d burgers are not on the seasoning line: %r %r" % (carried, tray, line))
if len(pointers(end, "CanvasPointer")) != 1: sys.exit("the empty counter's pointer is gone")
if model["IsWorking"]: sys.exit("still working away from the grill")
player = end["Player"]
view = end["Player/Viewpoint"]
camera = end["Camera"]
# Behind the viewpoint (turned 50 degrees down), 7 m x the screen factor 1920/1080 x the kitchen
# area's zoom of 0.8 away (the counter's back is inside that area).
d = 7 * 1920 / 1080 * 0.8
vx, vy, vz = view["position"]
want = (vx, vy + d * math.sin(math.radians(50)), vz - d * math.cos(math.radians(50)))
if math.dist(camera["position"], want) > 0.1: sys.exit("camera at %r, expected about %r" % (camera["position"], want))
if not pointers(end, "MeshPointer"): sys.exit("the full grill shows no pointer")
PY
echo "first_burgers: ok"
