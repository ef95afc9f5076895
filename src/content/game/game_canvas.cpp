/*
 * Assembles the match's canvas and supplies the two layout helpers the window builders share. The
 * canvas recipe adds the component that drives the windows, gives it its data, and then lets each
 * builder add its window and register its elements with that component.
 */
#include "content/game/arena_data.h"
#include "content/game/arena_templates.h"
#include "content/game/canvas_windows.h"
#include "content/models/flags/flag_textures.h"
#include "content/sounds/game_sounds.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/tn_game_ui.h"

namespace content {

eng::SceneObject& windows::Window(eng::Transform& canvas, const char* name) {
  auto& window = eng::ui::CreateElement(name, &canvas);
  window.GetComponent<eng::ui::RectTransform>()->Stretch();
  window.SetActive(false);
  return window;
}

eng::Transform& windows::Column(eng::SceneObject& window) {
  auto& column = eng::ui::CreateElement("Column", &window.transform());
  auto* rect = column.GetComponent<eng::ui::RectTransform>();
  // The anchors meet at the middle in x and span the full height in y. The size is added to that
  // span, so 540 is the whole width and 0 keeps the window's height.
  rect->SetAnchors({0.5f, 0}, {0.5f, 1});
  rect->sizeDelta = {540, 0};
  return column.transform();
}

std::shared_ptr<eng::Template> MakeGameCanvas(ArenaData& data) {
  // This runs when the template is made, not when it is built, and it appends: a second call on
  // the same data would list the flags twice.
  for (int flag = 0; flag < FlagCount(); ++flag) data.names.flags.push_back({FlagTexture(flag)});
  return std::make_shared<eng::Template>("GameUi", [&data](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Canvas>().sortOrder = 5;
    auto& gameUi = root.AddComponent<game::TNGameUI>();
    gameUi.gameManager = &data.gameManager;
    gameUi._levelsBoard = &data.ladder;
    gameUi._playerNames = &data.names;
    gameUi._speedAddExp = data.values.experienceSecondsPerPoint;
    auto& canvas = root.transform();
    windows::BuildLobby(data, gameUi, canvas);
    windows::BuildHud(data, gameUi, canvas);
    windows::BuildResult(data, gameUi, canvas);
    windows::BuildTutorial(data, gameUi, canvas);
    windows::BuildShop(data, gameUi, canvas);
    // Comes last, when the buttons of all five windows exist beneath the root.
    AddButtonClicks(root);
  });
}

}  // namespace content
