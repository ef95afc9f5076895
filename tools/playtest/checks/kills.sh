#!/usr/bin/env bash
# Kills the playtest tool with SIGKILL KILLS times at random moments of play, each time on the
# same save, and checks that the save always loads and holds every count-up that had ended: the
# experience stored is that of the last match the tool reported.
# Usage: kills.sh PLAYTEST KILLS [LONGEST-SECONDS-BEFORE-A-KILL]
set -euo pipefail
playtest=$1
kills=$2
longest_ms=$(awk -v s="${3:-2}" 'BEGIN { print int(s * 1000) }')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/save
mkdir -p "$data"

fail() {
  echo "kills: $*" >&2
  exit 1
}

# What the game would load: save.json, or its last good copy when a kill came between the two
# renames of a save.
stored_experience() {
  local file=$data/save.json
  [[ -f $file ]] || file=$data/save.json.bak
  [[ -f $file ]] || { echo 0; return; }
  jq -e 'if type == "object" then (.Lm_Experience // 0) else error("not an object") end' "$file" ||
    fail "$(basename "$file") does not load: $(head -c 200 "$file")"
}

expected=0
between_renames=0
for ((kill = 1; kill <= kills; kill++)); do
  delay=$(awk -v r="$RANDOM" -v l="$longest_ms" 'BEGIN { printf "%.3f", (50 + r % l) / 1000 }')
  # The shell's own notice of the kill is left out; the tool's log is kept.
  (timeout --signal=KILL "$delay" "$playtest" --player casual --seed "$kill" --matches 100000 --data-dir "$data" \
    >"$work/lines" 2>"$work/log" || true) 2>/dev/null
  hurt='is damaged|could not write|^error:'
  grep -qE "$hurt" "$work/log" && fail "run $kill found the save hurt: $(grep -E "$hurt" "$work/log" | head -1)"
  grep -q 'is missing; using its last good copy' "$work/log" && between_renames=$((between_renames + 1))
  # Only whole lines were reported; a line cut by the kill was not.
  last=$(grep -E '^\{.*\}$' "$work/lines" | tail -n 1 | jq -r '.experience' || true)
  [[ -n $last && $last != null ]] && expected=$last
  # A count-up that ended just before the kill may be saved but not yet reported.
  counting=$(sed -n 's/^playtest: the result counts the experience to \([0-9]*\)$/\1/p' "$work/log" | tail -n 1)
  stored=$(stored_experience)
  if [[ $stored != "$expected" ]]; then
    [[ $stored == "$counting" ]] || fail "after kill $kill (at $delay s) the save holds $stored experience, not $expected"
    expected=$stored
  fi
done

# The save left by the last kill loads without a word of damage and plays on.
"$playtest" --player idle --matches 1 --data-dir "$data" >"$work/lines" 2>"$work/log" ||
  fail "the game did not play on the save: $(tail -n 3 "$work/log")"
! grep -qE 'is damaged|^error:' "$work/log" || fail "the last save was damaged"
echo "kills: $kills kills, the save always loaded and held what was reported ($expected experience at the end);" \
  "$between_renames came between a save's two renames and loaded its last good copy"
