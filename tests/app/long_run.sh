#!/usr/bin/env bash
# Half an hour of play logs no problem: Level 1 left alone from a fresh save for 30 minutes, and
# the scripted first session followed by 30 minutes more of the restaurant running on its own
# (the hired cook, the cashier, diners, visitors, VIPs, dirt). Each run ends normally, reaches
# its last frame and logs no warning, exception or error line.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # name, seconds, extra options...
  local name="$1" seconds="$2"; shift 2
  "$bin" --headless --seed 1 --seconds "$seconds" --wall-clock "2027-01-10T10:00:00+01:00" \
    --data-dir "$work/$name" --content "$src/content" --dump-state "$work/$name.json" --log-level info "$@" \
    >"$work/$name.out" 2>&1 || { tail -20 "$work/$name.out"; fail "the $name run failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/$name.out"; then fail "the $name run logged a problem"; fi
  python3 - "$work/$name.json" "$seconds" <<'PY' || fail "the $name run stopped early"
import json, sys
doc = json.load(open(sys.argv[1]))
if doc["time"] < float(sys.argv[2]): sys.exit("it ended at %r s" % doc["time"])
PY
}
run idle 1800
run session 2280 --input "$src/content/scripts/first-session.jsonl"
# The session's restaurant kept serving after the script ended.
[ "$(grep -c 'Customer left: customer_diner (' "$work/session.out")" -ge 100 ] || fail "few diners left in the session"
echo "long_run: ok"
