#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks what lands there (the game, its assets and
# fonts, a valid desktop entry and an icon; no tools or tests), then runs the installed game off
# screen for a moment: it must find everything in its prefix and end cleanly.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "install: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; fail "cmake --install failed"; }
rm -f "$prefix.log"

[[ $(ls "$prefix/bin") == arena ]] || fail "bin/ should hold only arena, not: $(ls "$prefix/bin" | tr '\n' ' ')"
assets=$prefix/share/quib-arena/assets
for file in settings/QuibGameSettings.json fonts/Manrope-ExtraBold.ttf fonts/materialdesignicons-webfont.ttf; do
  [[ -s $assets/$file ]] || fail "missing $assets/$file"
done

entry=$prefix/share/applications/quib-arena.desktop
[[ -f $entry ]] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$prefix/bin/arena\"" "$entry" || fail "the desktop entry does not start $prefix/bin/arena: $(grep ^Exec "$entry")"
icon=$prefix/share/icons/hicolor/256x256/apps/quib-arena.png
[[ $(identify -format '%m %wx%h' "$icon" 2>/dev/null) == "PNG 256x256" ]] || fail "no 256x256 PNG icon at $icon"

log=$prefix/arena.log
status=0
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
  timeout 60 "$prefix/bin/arena" --offscreen --seconds 2 --data-dir "$prefix/data" 2>"$log" || status=$?
if ((status != 0)) || grep -q '^\[error\]' "$log"; then
  cat "$log"
  fail "the installed game exited with $status or logged an error"
fi
[[ -s $prefix/data/save.json || -s $prefix/data/settings.json ]] || fail "the installed game wrote nothing to its data folder"
echo "installed game ran from $prefix"
