#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

/// The order in which items of one mesh and material follow each other, so that they join into
/// one instanced draw: render queue, material, mesh, then receivers of shadows first.
bool RunOrder(const DrawList::MeshItem& a, const DrawList::MeshItem& b);

/// Opaque items by render queue, then run by run from the nearest run to the farthest, and each
/// run's items nearest first, so that hidden surfaces mostly fail the depth test before they are
/// shaded. The picture is the same in any order.
void SortNearestFirst(std::vector<const DrawList::MeshItem*>& items, const Vec3& eye);

}  // namespace eng
