/*
 * Sorts pointers to mesh items in two passes. The first brings items that can share a draw
 * together and puts the nearest of them first; the second moves those runs as blocks by the
 * distance of their nearest item. RunOrder also serves as the test for membership: two items are
 * in one run when neither goes before the other.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

namespace eng {

bool RunOrder(const DrawList::MeshItem& a, const DrawList::MeshItem& b) {
  if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
  // Addresses give no meaningful order between materials; they only bring equal ones together.
  if (a.material != b.material) return a.material < b.material;
  if (a.mesh != b.mesh) return a.mesh < b.mesh;
  return a.receiveShadows > b.receiveShadows;
}

void SortNearestFirst(std::vector<const DrawList::MeshItem*>& items, const Vec3& eye) {
  struct Entry {
    const DrawList::MeshItem* item;
    float distance;
    float runDistance;  // of the run's nearest item
  };
  std::vector<Entry> entries;
  entries.reserve(items.size());
  for (const auto* item : items) entries.push_back({item, glm::distance(item->bounds.center(), eye), 0});
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    if (RunOrder(*a.item, *b.item)) return true;
    if (RunOrder(*b.item, *a.item)) return false;
    return a.distance < b.distance;
  });
  for (std::size_t first = 0; first < entries.size();) {
    std::size_t end = first + 1;
    while (end < entries.size() && !RunOrder(*entries[first].item, *entries[end].item)) ++end;
    // Runs with items at 5 and 9 and at 7 come out as 5, 9, 7: the run stays whole.
    for (std::size_t i = first; i < end; ++i) entries[i].runDistance = entries[first].distance;
    first = end;
  }
  // Stable, so that a run stays together even when another starts at the same distance.
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
    const int queueA = a.item->material->renderQueue;
    const int queueB = b.item->material->renderQueue;
    return queueA != queueB ? queueA < queueB : a.runDistance < b.runDistance;
  });
  for (std::size_t i = 0; i < entries.size(); ++i) items[i] = entries[i].item;
}

}  // namespace eng
