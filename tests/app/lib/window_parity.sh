# Sourced by the window parity tests. A scripted session in the window (under xvfb-run, else
# SDL's offscreen driver) and headless: the same seed, pinned wall clock, frames and screen size
# leave the same stored values, every key, and the same analytics lines.
# The caller sets: name, bin, src, script (under content/scripts), frames, and steps (lines of
# "FRAME KEY LEAST": by FRAME, KEY is stored at LEAST or more).
set -u
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/windowed.sh"
# Script positions are screen pixels: the window has the headless reference screen's size.
common=(--seed 1 --frames "$frames" --wall-clock "2027-01-10T10:00:00+01:00" --content "$src/content"
        --input "$src/content/scripts/$script" --log-level info)
"$bin" --headless "${common[@]}" --data-dir "$work/headless" >"$work/headless.out" 2>&1 \
  || { cat "$work/headless.out"; fail "the headless run failed"; }
start=$(date +%s)
windowed "${common[@]}" --resolution 1080x1920 --data-dir "$work/window" >"$work/window.out" 2>&1 \
  || { cat "$work/window.out"; fail "the window run failed"; }
echo "$name: $frames frames in the window in $(( $(date +%s) - start )) s"
for run in headless window; do
  if grep -aE '^\[(warning|exception|error)\]' "$work/$run.out"; then fail "the $run run logged a problem"; fi
done

python3 - "$work/headless/preferences.db" "$work/window/preferences.db" "$frames" "$name" "$steps" <<'PY' \
  || fail "the window stored other values"
import sqlite3, sys
def rows(path):
    return {k: (kind, v) for k, kind, v in sqlite3.connect(path).execute("select key, kind, value from prefs")}
headless, window = rows(sys.argv[1]), rows(sys.argv[2])
frames, name = int(sys.argv[3]), sys.argv[4]
diff = sorted(k for k in set(headless) | set(window) if headless.get(k) != window.get(k))
if diff: sys.exit("keys that differ: %r" % {k: (headless.get(k), window.get(k)) for k in diff})
# The run got somewhere: the session's steps up to its frames are stored.
steps = [line.split() for line in sys.argv[5].strip().splitlines()]
missing = [k for f, k, least in steps if frames >= int(f) and headless.get(k, (0, 0))[1] < int(least)]
if missing: sys.exit("steps not stored: %r" % missing)
print("%s: %d keys alike, the wallet at %r" % (name, len(headless), headless["__inventory_soft"][1]))
PY
# The analytics lines (each with its frame) tell the same story too.
cmp -s "$work/headless/analytics.jsonl" "$work/window/analytics.jsonl" || {
  diff "$work/headless/analytics.jsonl" "$work/window/analytics.jsonl" | head -5; fail "the window's analytics lines differ"; }
echo "$name: ok"
