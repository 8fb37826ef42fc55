#!/usr/bin/env bash
# --dump-state on the shipped content: objects by path, authored fields, view-model properties.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seed 1 --seconds 5 --data-dir "$work/data" --content "$src/content" \
  --dump-state "$work/state.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run failed"; }
[ -f "$work/state.json" ] || fail "no state dump written"

python3 - "$work/state.json" "$src" <<'PY' || fail "the dump does not show the expected state"
import json, sys
doc = json.load(open(sys.argv[1]))
def fail(msg):
    print(msg); sys.exit(1)
if doc["locale"] != "en": fail("locale %r" % doc["locale"])
if doc["frame"] != 300: fail("frame %r" % doc["frame"])
scenes = {s["name"]: s for s in doc["scenes"]}
if "Level1" not in scenes or "DontDestroyOnLoad" not in scenes: fail("scenes %r" % list(scenes))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}

counter = objects.get("Restaurant/Counter") or fail("no Restaurant/Counter in %r" % sorted(objects))
if counter["position"] != [0, 0, 4]: fail("Counter at %r" % counter["position"])

loader = objects.get("Loader") or fail("no Loader")
services = [c for c in loader["components"] if c["type"] == "GlobalServicesLoader"]
if not services or services[0]["fields"].get("services") != {"asset": "global_services"}:
    fail("loader fields %r" % loader["components"])

splash = objects.get("Splashscreen(Clone)") or fail("no splash screen")
model = [c for c in splash["components"] if c["type"] == "ModelSplashscreen"]
if not model: fail("no splash model")
props = model[0].get("properties", {})
# The load is over: the splash is hidden, its message stays and the fill has run its 5 s.
if props.get("Message") != "PLEASE WAIT" or props.get("Visible") is not False: fail("splash %r" % props)
if not 0.99 <= props.get("Progress", 0) <= 1: fail("splash progress %r" % props)
# Its screen is inactive while hidden, so it is not listed.
if "Splashscreen(Clone)/Screen" in objects: fail("an inactive object is listed")

# The English tables hold what the splash shows; every icon they name is a shipped sprite with its picture.
import os, re
content = os.path.join(sys.argv[2], "content")
sprites = set()
for root, _, files in os.walk(os.path.join(content, "assets")):
    for name in files:
        asset = json.load(open(os.path.join(root, name)))
        if asset["type"] != "Sprite": continue
        sprites.add(asset["id"])
        picture = asset.get("fields", {}).get("file")
        if picture and not os.path.isfile(os.path.join(content, "sprites", picture)): fail("no picture for " + asset["id"])
en = json.load(open(os.path.join(content, "localization", "en.json")))
if en["tables"]["Interface"].get("splash.message") != props["Message"]: fail("en.json lacks the splash message")
for table in en["tables"].values():
    for text in table.values():
        for name in re.findall(r'<sprite name="([^"]+)">', text):
            if name not in sprites: fail("no sprite " + name)

manager = objects.get("~ SceneManager ~") or fail("no scene manager service")
sm = [c for c in manager["components"] if c["type"] == "ServiceSceneManager"][0]
if sm["properties"].get("Ready") is not True: fail("scene manager %r" % sm["properties"])

# The wallet starts empty: its label model says so and its panel has scaled away and switched off.
wallet = objects.get("Interface/Wallet") or fail("no wallet")
balance = [c for c in wallet["components"] if c["type"] == "ModelBalanceLabel"]
if not balance or balance[0].get("properties", {}).get("Visible") is not False: fail("wallet %r" % wallet["components"])
if "Interface/Wallet/Panel" in objects: fail("the empty wallet's panel is shown")
PY

# A file that cannot be written fails the run, naming the file.
if "$bin" --headless --frames 2 --data-dir "$work/data" --content "$src/content" \
    --dump-state "$work/missing/state.json" >"$work/out" 2>&1; then
  fail "an unwritable dump exited 0"
fi
grep -q "missing/state.json" "$work/out" || { cat "$work/out"; fail "no message naming the dump file"; }
"$bin" --help | grep -q -- "--dump-state" || fail "--help does not list --dump-state"
echo "dump_state: ok"
