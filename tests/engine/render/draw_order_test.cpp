#include "engine/render/draw_order.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(DrawOrder, RunsGoNearestFirstAndKeepTogether) {
  eng::Mesh cube;
  eng::Mesh ball;
  eng::Material grass;
  eng::Material sea;
  sea.renderQueue = 1;
  struct Case {
    const char* name;
    eng::Mesh* mesh;
    eng::Material* material;
    float z;
  };
  // Seen from the origin: the balls' run starts nearest, the cubes' further out, and the sea,
  // in a later queue, goes last although it is nearest of all.
  const Case cases[] = {{"cube far", &cube, &grass, 30}, {"sea", &cube, &sea, 1},
                        {"ball far", &ball, &grass, 25}, {"cube near", &cube, &grass, 8},
                        {"ball near", &ball, &grass, 5}, {"cube mid", &cube, &grass, 12}};
  std::vector<eng::DrawList::MeshItem> items;
  items.reserve(std::size(cases));
  for (const Case& c : cases) {
    eng::RenderBounds bounds;
    bounds.Encapsulate(eng::Vec3(0, 0, c.z));
    items.push_back({c.mesh, c.material, eng::Mat4(1), eng::colors::kWhite, true, true, bounds});
  }
  std::vector<const eng::DrawList::MeshItem*> order;
  order.reserve(items.size());
  for (const auto& item : items) order.push_back(&item);

  eng::SortNearestFirst(order, eng::Vec3(0));

  std::string names;
  for (const auto* item : order) names += std::string(cases[item - items.data()].name) + ", ";
  EXPECT_EQ(names, "ball near, ball far, cube near, cube mid, cube far, sea, ");
}

}  // namespace
