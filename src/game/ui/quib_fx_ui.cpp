/*
 * Loads the pictures and makes one canvas at construction; each call then puts a random picture of
 * the asked kind on that canvas and schedules its removal, so several can overlap.
 */
#include "game/ui/quib_fx_ui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

QuibFXUi::QuibFXUi() {
  auto& engine = eng::engine();
  _data = engine.resources().Load<QuibFxData>(QuibFxData::kResourceName);
  if (_data && _data->CanvasPrefab) _canvas = engine.Instantiate(*_data->CanvasPrefab);
}

eng::SceneObject* QuibFXUi::Show(TypeEmojis type) {
  // The canvas is also missing when the data loaded but names no prefab.
  if (!_data || !_canvas) return nullptr;
  const auto& pictures = type == TypeEmojis::Positive ? _data->PositiveEmojies : _data->NegativaEmojies;
  if (pictures.empty()) return nullptr;
  auto& engine = eng::engine();
  const int index = engine.random().Range(0, static_cast<int>(pictures.size()));
  auto& shown = eng::ui::CreateElement("Emoji", &_canvas->transform());
  shown.GetComponent<eng::ui::RectTransform>()->Place({0.5f, 0.5f}, _data->PositionSpawn, eng::Vec2(kSize));
  auto& image = shown.AddComponent<eng::ui::Image>();
  image.sprite = pictures[static_cast<std::size_t>(index)];
  // The picture must not catch pointer input meant for what lies beneath it.
  image.raycastTarget = false;
  engine.Destroy(shown, kSeconds);
  return &shown;
}

}  // namespace game
