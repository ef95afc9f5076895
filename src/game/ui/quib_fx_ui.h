#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/texture.h"

namespace game {

enum class TypeEmojis : int { Positive = 0, Negative = 1 };

/// The emoji pop-up's data, read from the resources under "QuibFXUiData".
class QuibFxData : public eng::DataAsset {
 public:
  static constexpr const char* kResourceName = "QuibFXUiData";

  std::shared_ptr<eng::Template> CanvasPrefab;
  /// Where a picture shows, in canvas units from the canvas's centre.
  eng::Vec2 PositionSpawn{0, 0};
  std::vector<eng::ui::Sprite> PositiveEmojies, NegativaEmojies;
};

/// Shows one random picture of a kind for 3 seconds on a canvas of its own.
class QuibFXUi {
 public:
  static constexpr float kSeconds = 3;
  static constexpr float kSize = 160;

  /// Loads the data and makes the canvas; without the data it shows nothing.
  QuibFXUi();
  /// The shown picture's object, or null when there is nothing to show.
  eng::SceneObject* Show(TypeEmojis type);

 private:
  std::shared_ptr<QuibFxData> _data;
  eng::Ref<eng::SceneObject> _canvas;
};

}  // namespace game
