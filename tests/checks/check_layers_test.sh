#!/usr/bin/env bash
# Plants allowed and forbidden includes in a scratch tree and expects check-layers to report
# exactly the forbidden ones.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

plant() {  # plant FILE INCLUDE...
  mkdir -p "$tree/$(dirname "$1")"
  local file=$1
  shift
  printf '#include %s\n' "$@" >"$tree/$file"
}

expect() {  # expect pass|fail
  local status=pass
  "$check" "$tree" >"$tree.out" 2>&1 || status=fail
  if [[ $status != "$1" ]]; then
    echo "expected check-layers to $1 on:"
    (cd "$tree" && grep -r . .)
    cat "$tree.out"
    exit 1
  fi
  rm -f "$tree.out"
}

plant src/engine/render/draw.cpp '<SDL.h>' '<GLES3/gl3.h>' '"engine/scene/scene.h"'
plant src/platform/store.cpp '<curl/curl.h>' '"engine/engine.h"'
plant src/core/quib_game_core.cpp '"services/analytics/analytics.h"' '"platform/store.h"'
plant src/core/quib_loader.h '"services/ads/ads.h"'
plant src/core/startup/quib_loader.cpp '"services/ads/ads.h"'
plant src/services/analytics/analytics.cpp '"core/quib_game_core.h"'
plant src/game/board.cpp '"packages/sound/sound.h"' '"core/ui/window.h"' '<vector>'
plant src/app/main.cpp '"content/arena.h"' '"game/board.h"'
plant examples/showcase/main.cpp '"core/quib_game_core.h"' '"packages/sound/sound.h"'
plant tools/playtest/main.cpp '"app/main.h"' '<SDL.h>'
plant tests/engine/display_test.cpp '<GLES3/gl3.h>'
expect pass

for planted in \
  'src/engine/a.cpp "platform/store.h"' \
  'src/core/screen.cpp "services/ads/ads.h"' \
  'src/core/startup/quib_loader_screen.cpp "services/ads/ads.h"' \
  'src/game/b.h "content/arena.h"' \
  'src/packages/c.cpp "game/board.h"' \
  'src/content/d.cpp "app/main.h"' \
  'src/game/e.cpp <SDL.h>' \
  'src/core/f.cpp <btBulletDynamicsCommon.h>' \
  'src/content/g.cpp <AL/al.h>' \
  'src/game/h.cpp <ft2build.h>' \
  'tests/game/i_test.cpp <GLES3/gl3.h>' \
  'examples/showcase/j.cpp "game/board.h"' \
  'examples/showcase/k.cpp "content/arena.h"' \
  'examples/showcase/l.cpp "app/application.h"'; do
  read -r file include <<<"$planted"
  plant "$file" "$include"
  expect fail
  rm "$tree/$file"
done
echo "check-layers reports each forbidden include"
