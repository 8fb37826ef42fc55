#!/usr/bin/env bash
# The executable on the shipped content, then on a broken copy of it.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --frames 120 --data-dir "$work/data" --content "$src/content" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the shipped content did not run"; }
[ -f "$work/data/preferences.db" ] || fail "no save file was written"
# The wallet and the progression nodes are stored from the first run on.
keys=$(python3 - "$work/data/preferences.db" <<'PY'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("select key from prefs").fetchall()
print(" ".join(sorted(r[0] for r in rows)))
PY
)
case " $keys " in *" __inventory_soft "*) ;; *) fail "no wallet balance stored (keys: $keys)";; esac
case " $keys " in *" node_"*) ;; *) fail "no progression node stored (keys: $keys)";; esac

# A broken copy: a scene with an unknown component type.
cp -r "$src/content" "$work/broken"
scene=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["scenes"][0])' "$work/broken/build.json")
echo '{"objects": [{"components": [{"type": "NoSuchType"}]}]}' > "$work/broken/$scene"
if "$bin" --headless --frames 10 --data-dir "$work/data" --content "$work/broken" >"$work/out" 2>&1; then
  fail "broken content exited 0"
fi
grep -q "unknown component type 'NoSuchType'" "$work/out" || { cat "$work/out"; fail "no message for broken content"; }
grep -q "$scene" "$work/out" || { cat "$work/out"; fail "the message does not name the file"; }

# A save file that is not ours is refused and left as it was.
mkdir -p "$work/foreign" && printf 'not a database at all' > "$work/foreign/preferences.db"
before=$(sha256sum "$work/foreign/preferences.db")
if "$bin" --headless --frames 10 --data-dir "$work/foreign" --content "$src/content" >"$work/out" 2>&1; then
  fail "a foreign save file was accepted"
fi
grep -q "preferences.db" "$work/out" || { cat "$work/out"; fail "no message naming the save file"; }
[ "$before" = "$(sha256sum "$work/foreign/preferences.db")" ] || fail "the foreign save file was changed"

# Bad options.
"$bin" --frames nope >/dev/null 2>&1 && fail "a bad option was accepted"
"$bin" --help | grep -q -- "--data-dir" || fail "--help does not list the options"
echo "headless_run: ok"
