#!/usr/bin/env bash
# Inputs from outside the game that must be refused with a message, never hang, run for ever
# or exit 0: command-line values, input scripts, save paths and content that fails to boot.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# refused <what> <expected message> <args...>: exits non-zero within 20 s, naming the problem.
refused() {
  local what="$1" expected="$2"; shift 2
  timeout 20 "$bin" --headless --data-dir "$work/data" --content "$src/content" "$@" >"$work/out" 2>&1
  local code=$?
  [ "$code" -eq 124 ] && fail "$what: still running after 20 s"
  [ "$code" -eq 0 ] && { cat "$work/out"; fail "$what: exited 0"; }
  grep -qF -- "$expected" "$work/out" || { cat "$work/out"; fail "$what: no message '$expected'"; }
}

# Command line: numbers must be finite, paths non-empty.
for value in nan inf -inf; do
  refused "--seconds $value" "--seconds needs a finite number" --seconds "$value"
  refused "--fixed-fps $value" "--fixed-fps needs a finite number" --fixed-fps "$value" --frames 1
done
for value in "2027-01-10T10:00:00" "tomorrow" ""; do
  refused "--wall-clock '$value'" "--wall-clock needs an ISO 8601 date-time with an offset" --wall-clock "$value" --frames 1
done
refused "empty --data-dir" "--data-dir needs a path" --data-dir '' --frames 1
refused "--kill-after-frame 0" "--kill-after-frame must be 1 or more" --kill-after-frame 0
refused "--save-before-kill alone" "--save-before-kill needs --kill-after-frame" --save-before-kill --frames 1
refused "empty --input" "--input needs a path" --input '' --frames 1
refused "--input naming a folder" "$work: the input script is a folder" --input "$work" --frames 1

# Input scripts: a bad event names the file and the line.
printf '{"frame": 1, "key": "space"}\n{"frame": 2, "key": "space", "down": 5}\n' > "$work/script.jsonl"
refused "\"down\": 5" "$work/script.jsonl:2: \"down\" must be true or false" --input "$work/script.jsonl" --frames 5

# Save paths that are not regular files.
mkdir -p "$work/fifo" && mkfifo "$work/fifo/preferences.db"
refused "a FIFO save" "not a regular file" --data-dir "$work/fifo" --frames 1
mkdir -p "$work/dangling" && ln -s nowhere.db "$work/dangling/preferences.db"
refused "a dangling save link" "symbolic link to nothing" --data-dir "$work/dangling" --frames 1
[ -L "$work/dangling/preferences.db" ] || fail "the dangling link was replaced"

# Content whose global services cannot spawn fails the run instead of idling on the loader.
cp -r "$src/content" "$work/broken"
python3 - "$work/broken" <<'PY'
import json, pathlib, sys
for f in pathlib.Path(sys.argv[1], "assets").rglob("*.json"):
    doc = json.loads(f.read_text())
    if doc.get("type") == "GlobalServices":
        doc["fields"]["global"].append(None)
        f.write_text(json.dumps(doc))
        break
else:
    sys.exit("no GlobalServices asset")
PY
timeout 20 "$bin" --headless --seconds 2 --data-dir "$work/data2" --content "$work/broken" >"$work/out" 2>&1
code=$?
[ "$code" -ne 0 ] && [ "$code" -ne 124 ] || { cat "$work/out"; fail "failing services: exit code $code"; }
grep -q "the global services failed to start" "$work/out" || { cat "$work/out"; fail "failing services: no message"; }
echo "bad_inputs: ok"

# The store: an unknown outcome and a damaged ledger.
refused "--store-outcome maybe" "unknown store outcome \"maybe\"" --store-outcome maybe --frames 1
mkdir -p "$work/ledger" && printf '{broken' > "$work/ledger/store-ledger.json"
refused "a damaged store ledger" "store-ledger.json is damaged" --data-dir "$work/ledger" --frames 1
