#!/usr/bin/env bash
# The route recorder: a plan of walks compiles into an input script that, replayed on its own,
# brings the player to the plan's points.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat >"$work/plan.json" <<'PLAN'
{"args": ["--seed", "1", "--wall-clock", "2027-01-10T10:00:00+01:00"],
 "steps": [{"at": 200}, {"tap": [440, 1190]}, {"at": 230}, {"tap": [440, 1190]}, {"at": 300},
           {"walk": [-2.0, -5.0]}, {"wait": 0.5}, {"walk": [[0.0, -3.0], [2.0, -3.0]], "within": 0.2}]}
PLAN
python3 "$src/scripts/route" "$work/plan.json" "$work/route.jsonl" --bin "$bin" --content "$src/content" \
  >"$work/route.out" 2>&1 || { cat "$work/route.out"; fail "the plan did not compile"; }
end=$(sed -n 's/^route: .* ends at frame \([0-9]*\),.*/\1/p' "$work/route.out")
[ -n "$end" ] || { cat "$work/route.out"; fail "no end frame reported"; }

"$bin" --headless --seed 1 --wall-clock 2027-01-10T10:00:00+01:00 --frames "$end" --data-dir "$work/data" \
  --content "$src/content" --input "$work/route.jsonl" --dump-state "$work/dump.json" >"$work/run.out" 2>&1 \
  || { cat "$work/run.out"; fail "the compiled script did not run"; }
python3 - "$work/dump.json" <<'PY' || fail "the player is not at the plan's last point"
import json, math, sys
state = json.load(open(sys.argv[1]))
p = next(o["position"] for s in state["scenes"] for o in s["objects"] if o["path"] == "Player")
d = math.hypot(p[0] - 2.0, p[2] + 3.0)
print(f"player at ({p[0]:.2f}, {p[2]:.2f}), {d:.2f} m from the last point")
sys.exit(0 if d <= 0.2 else 1)
PY
