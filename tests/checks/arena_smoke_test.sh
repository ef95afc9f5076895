#!/usr/bin/env bash
# Plays the real game window on a virtual X display: waits for the lobby, clicks PLAY, and checks
# that the next screen is drawn (many colours, the sea's turquoise) and differs from the lobby;
# then SIGTERM must end the game with exit code 0 and no error logged.
# Usage: arena_smoke_test.sh ARENA [SHOTS_DIR]   (SHOTS_DIR keeps the screenshots)
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  timeout 180 xvfb-run -a -s "-screen 0 540x960x24" bash "$0" --inside "$work" "$@"
  exit
fi

work=$2
arena=$3
shots=${4:-$work/shots}
mkdir -p "$shots"
log=$work/arena.log
# The tests' default video driver draws off screen; this one must reach the X display.
unset SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null

fail() {
  echo "arena smoke: $*" >&2
  [[ -f $log ]] && sed 's/^/  | /' "$log" >&2
  [[ -n ${pid:-} ]] && kill -KILL "$pid" 2>/dev/null
  exit 1
}

"$arena" --data-dir "$work/data" 2>"$log" &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Quib Arena$' >/dev/null || fail "no window within 30 s"

shot() { import -window root "$1"; }

# sea FILE: the share of the frame in the sea's turquoise: hues from 176 to 209 degrees, neither
# grey nor dark, so the sea counts however it is lit and shaded.
sea() {
  convert "$1" -alpha off -scale 25% -colorspace HSL \
    -fx '(u.r > 0.49 && u.r < 0.58 && u.g > 0.3 && u.b > 0.25) ? 1 : 0' -format '%[fx:mean]' info:
}

# drawn FILE: many colours and a good part of it sea, so not a blank or half-made frame.
drawn() {
  local colours
  colours=$(identify -format '%k' "$1")
  ((colours >= 500)) && awk -v f="$(sea "$1")" 'BEGIN { exit !(f >= 0.1) }'
}

# play_button FILE: the centre "X Y" of the largest patch of the PLAY button's green.
play_button() {
  convert "$1" -alpha off -fuzz 6% -fill black +opaque '#4cc53a' -fill white -opaque '#4cc53a' \
    -colorspace gray -define connected-components:verbose=true -connected-components 8 null: |
    awk '$NF == "gray(255)" && $4 > best { best = $4; split($3, c, ","); x = c[1]; y = c[2] }
         END { if (best >= 8000) printf "%d %d\n", x, y; else exit 1 }'
}

# Wait for the lobby: the PLAY button drawn on a finished frame.
button=
for _ in $(seq 60); do
  kill -0 "$pid" 2>/dev/null || fail "the game ended before the lobby"
  shot "$work/lobby.png"
  if drawn "$work/lobby.png" && button=$(play_button "$work/lobby.png"); then break; fi
  button=
  sleep 0.5
done
[[ -n $button ]] || fail "no lobby with a PLAY button within 30 s"
cp "$work/lobby.png" "$shots/lobby.png"

# changed FILE: drawn, and at least a tenth of it differs from the lobby.
changed() {
  local difference
  difference=$(compare -metric AE -fuzz 5% "$work/lobby.png" "$1" null: 2>&1 || true)
  drawn "$1" && awk -v d="$difference" 'BEGIN { exit !(d > 540 * 960 / 10) }'
}

# PLAY leads on to the next screen. While the button is still there, click again (five times at
# most), so that one click lost on a busy machine does not fail the test.
read -r x y <<<"$button"
moved=
for _ in $(seq 5); do
  xdotool mousemove "$x" "$y" click 1
  for _ in $(seq 8); do
    sleep 0.5
    shot "$work/played.png"
    if changed "$work/played.png"; then
      moved=yes
      break 2
    fi
  done
  play_button "$work/played.png" >/dev/null || break
done
[[ -n $moved ]] || fail "PLAY at $x,$y changed nothing on screen within 20 s"
cp "$work/played.png" "$shots/played.png"

kill -TERM "$pid"
status=0
timeout 20 tail --pid="$pid" -f /dev/null || fail "the game did not end within 20 s of SIGTERM"
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the game exited with $status after SIGTERM"
! grep -q '^\[error\]' "$log" || fail "the game logged an error"
echo "arena smoke: lobby, PLAY at $x,$y, next screen drawn, clean exit"
