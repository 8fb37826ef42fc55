#!/usr/bin/env bash
# Two headless runs of the kitchen round (fryer and operator bought) with one seed and one
# script give byte-identical state dumps: the helpers' own generators follow the seed and the
# wall clock follows the run's fixed steps. The runs go one after the other, so they start at
# different moments and take different real times.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --frames 2 --data-dir "$work/save" --content "$src/content" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the first start failed"; }
python3 - "$work/save/preferences.db" <<'PY' || fail "could not buy the fryer"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key in ("node_fryer", "node_fryer_operator"):
    db.execute("insert or replace into prefs(key, kind, value) values (?, 1, 1)", (key,))
db.commit()
PY

for run in 1 2; do
  cp -r "$work/save" "$work/data$run"
  "$bin" --headless --seed 7 --seconds 56 --input "$src/content/scripts/kitchen.jsonl" \
    --data-dir "$work/data$run" --content "$src/content" --dump-state "$work/state$run.json" \
    >"$work/out$run" 2>&1 || { cat "$work/out$run"; fail "run $run failed"; }
done

if ! cmp -s "$work/state1.json" "$work/state2.json"; then
  diff "$work/state1.json" "$work/state2.json" | head -40
  fail "the two dumps differ"
fi
# The round did something worth comparing: items were made and customers or dishes moved.
python3 - "$work/state1.json" <<'PY' || fail "the dump shows an idle restaurant"
import json, sys
doc = json.load(open(sys.argv[1]))
paths = [o["path"] for s in doc["scenes"] for o in s["objects"]]
pooled = [p for p in paths if p.startswith("PrefabPool<")]
if len(pooled) < 10: sys.exit("only %d pooled objects" % len(pooled))
PY
echo "same_seed_same_run: ok"
