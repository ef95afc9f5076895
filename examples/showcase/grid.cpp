/*
 * Works out every placement afresh on each late frame, so nobody has to report a change; inactive
 * children and those without a RectTransform are skipped and leave no gap.
 */
#include "showcase/grid.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace showcase {

void Grid::OnLateFrame() {
  std::vector<eng::Transform*> shown;
  for (eng::Transform* child : transform().children()) {
    if (child->object().activeSelf() && child->object().GetComponent<eng::ui::RectTransform>()) shown.push_back(child);
  }
  const int count = static_cast<int>(shown.size());
  for (int index = 0; index < count; ++index) {
    const int row = index / columns;
    // A centred row is measured by the cells it really holds: with 3 columns and 5 children, row 1
    // has min(3, 5 - 3) = 2. The index is divided by columns, which must therefore be at least 1.
    const int inRow = centred ? std::min(columns, count - row * columns) : columns;
    const float rowWidth = static_cast<float>(inRow) * cell.x + static_cast<float>(inRow - 1) * spacing.x;
    const eng::Vec2 at{(centred ? -rowWidth / 2 : 0) + static_cast<float>(index % columns) * (cell.x + spacing.x),
                       -static_cast<float>(row) * (cell.y + spacing.y)};
    auto* rect = shown[static_cast<std::size_t>(index)]->object().GetComponent<eng::ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = {centred ? 0.5f : 0.0f, 1.0f};
    rect->pivot = {0, 1};
    rect->anchoredPosition = at;
    rect->sizeDelta = cell;
    shown[static_cast<std::size_t>(index)]->SetLocalPosition({at.x, at.y, 0});
  }
}

}  // namespace showcase
