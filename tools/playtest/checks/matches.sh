#!/usr/bin/env bash
# Plays MATCHES matches in one run of the playtest tool and checks that nothing is lost on the
# way: no error, buffs still hit late in the run, and neither the live objects nor the memory
# keep growing. Usage: matches.sh PLAYTEST MATCHES [PLAYER]
set -euo pipefail
playtest=$1
matches=$2
player=${3:-casual}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tool's lines arrive one a match; the memory is read as each arrives.
exec 3< <(
  "$playtest" --player "$player" --seed 11 --matches "$matches" 2>"$work/log" &
  echo $! >"$work/pid"
  wait $! && echo 0 >"$work/rc" || echo $? >"$work/rc"
)
: >"$work/lines"
while IFS= read -r -u 3 line; do
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$(cat "$work/pid")/status" 2>/dev/null || echo 0)
  jq -c --argjson rss "${rss:-0}" '. + {rss_kb: $rss}' <<<"$line" >>"$work/lines"
done
exec 3<&-
while [[ ! -s $work/rc ]]; do wait || true; done

fail() {
  echo "matches: $*" >&2
  tail -n 20 "$work/log" >&2
  exit 1
}
[[ $(cat "$work/rc") == 0 ]] || fail "the tool exited with $(cat "$work/rc")"
played=$(wc -l <"$work/lines")
((played == matches)) || fail "$played of $matches matches"

# The verdicts over the run: the first and the last part of it compared.
jq -s --argjson n "$matches" '
  def part(from; to): .[(from * $n | floor):(to * $n | ceil)];
  def most(f): map(f) | max;
  def middle(f): map(f) | sort | .[length / 2 | floor];
  {
    errors: (map(.errors) | add),
    late_buffs: (part(0.5; 1) | map(.buffs_hit) | add),
    live_early: (part(0; 0.5) | most(.live_objects)),
    live_late: (part(0.5; 1) | most(.live_objects)),
    rss_early_kb: (part(0.25; 0.5) | middle(.rss_kb)),
    rss_late_kb: (part(0.75; 1) | middle(.rss_kb)),
    wins: (map(select(.won)) | length),
    median_seconds: middle(.seconds)
  }' "$work/lines" >"$work/summary"
cat "$work/summary"
jq -e '.errors == 0' "$work/summary" >/dev/null || fail "errors were logged"
jq -e '.late_buffs > 0' "$work/summary" >/dev/null || fail "no buff was hit in the second half"
# Levels differ in size, so the live objects may move a little from match to match.
jq -e '.live_late <= .live_early * 1.1 + 5' "$work/summary" >/dev/null || fail "live objects keep growing"
jq -e '.rss_late_kb <= .rss_early_kb * 1.1 + 8192' "$work/summary" >/dev/null || fail "memory keeps growing"
echo "matches: $played matches, nothing lost"
