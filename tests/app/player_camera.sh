#!/usr/bin/env bash
# The player stands at the entrance of Level 1, and the camera rig has followed its viewpoint.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seed 1 --seconds 5 --data-dir "$work/data" --content "$src/content" \
  --dump-state "$work/state.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run failed"; }
grep -q '^\[warning\]' "$work/out" && { cat "$work/out"; fail "the run warned"; }

python3 - "$work/state.json" <<'PY' || fail "the dump does not show the player and its camera"
import json, math, sys
doc = json.load(open(sys.argv[1]))
def fail(msg):
    print(msg); sys.exit(1)
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
player = objects.get("Player") or fail("no Player")
model = [c for c in player["components"] if c["type"] == "ModelPlayer"] or fail("no ModelPlayer")
props = model[0].get("properties", {})
if props.get("MoveSpeed") != 0 or props.get("PlayerLevel") != 1: fail("player %r" % props)
px, py, pz = player["position"]
if abs(px) > 0.1 or abs(pz + 10) > 0.1: fail("player at %r" % player["position"])
camera = objects.get("Camera") or fail("no Camera")
cx, cy, cz = camera["position"]
# Behind the viewpoint (turned 50 degrees down) at its distance x the screen factor 1920/1080.
d = 7 * 1920 / 1080
want = (px, py + d * math.sin(math.radians(50)), pz - d * math.cos(math.radians(50)))
if math.dist((cx, cy, cz), want) > 0.05: fail("camera at %r, expected %r" % (camera["position"], want))
PY
echo "ok"
