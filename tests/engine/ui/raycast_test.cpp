/*
 * Asks which interface elements lie under a screen point and checks which one comes back in front.
 * The tests overlap boxes at the centre of the screen, then change one thing at a time, such as
 * sibling order, activity, canvas sort order or group settings, and cast again. They run no frame
 * in between, so a raycast has to see such changes at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
using eng::ui::Image;

class Raycast : public testing::Test {
 protected:
  uitest::UiFixture ui{false};

  SceneObject& Box(const std::string& name, eng::Transform* parent = nullptr) {
    auto& object = parent ? ui.Element(name, parent, {0.5f, 0.5f}, {0, 0}, {200, 200})
                          : ui.Element(name, {0.5f, 0.5f}, {0, 0}, {200, 200});
    object.AddComponent<Image>();
    return object;
  }
  // The default point is the centre of the fixture's 540 by 960 screen, where the boxes overlap.
  // Null means that nothing was hit.
  SceneObject* Top(Vec2 at = {270, 480}) {
    auto hits = ui.ui->Raycast(at);
    return hits.empty() ? nullptr : hits.front().object.Get();
  }
};

TEST_F(Raycast, PicksTheTopmostTarget) {
  auto& back = Box("Back");
  auto& front = Box("Front");
  auto& child = Box("Child", &back.transform());
  EXPECT_EQ(Top(), &front);  // the later sibling draws over the earlier one and its children
  EXPECT_EQ(ui.ui->Raycast({270, 480}).size(), 3u);

  front.transform().SetAsFirstSibling();
  EXPECT_EQ(Top(), &child);  // a child draws over its parent

  child.GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(Top(), &back);
  back.SetActive(false);
  EXPECT_EQ(Top(), &front);
  // The corner lies outside the box, and the canvas behind it is no target of its own.
  EXPECT_EQ(Top({10, 10}), nullptr);
}

TEST_F(Raycast, HigherSortOrderCanvasIsOnTop) {
  auto& low = Box("Low");
  auto& overlay = ui.engine->CreateObject("Overlay");
  overlay.AddComponent<eng::ui::Canvas>().sortOrder = 5;
  auto& high = Box("High", &overlay.transform());
  EXPECT_EQ(Top(), &high);
  // The fixture's canvas keeps its default order, which lies between -1 and 5, so this drops the
  // overlay beneath it.
  overlay.GetComponent<eng::ui::Canvas>()->sortOrder = -1;
  EXPECT_EQ(Top(), &low);
}

TEST_F(Raycast, CanvasGroupsLetThePointerThrough) {
  auto& back = Box("Back");
  // The group has no image and is no target itself, so a change in the hit comes from its effect
  // on Front.
  auto& group = ui.Element("Group", {0.5f, 0.5f}, {0, 0}, {540, 960});
  auto& front = Box("Front", &group.transform());
  auto& canvasGroup = group.AddComponent<eng::ui::CanvasGroup>();
  EXPECT_EQ(Top(), &front);
  canvasGroup.blocksRaycasts = false;
  EXPECT_EQ(Top(), &back);

  // A group that ignores its parents' blocks raycasts again below a non-blocking one.
  auto& inner = Box("Inner", &group.transform());
  inner.AddComponent<eng::ui::CanvasGroup>().ignoreParentGroups = true;
  EXPECT_EQ(Top(), &inner);
}

TEST_F(Raycast, LabelsAreNotTargetsUnlessAsked) {
  auto& back = Box("Back");
  auto& text = ui.Element("Text", {0.5f, 0.5f}, {0, 0}, {200, 200});
  auto& label = text.AddComponent<eng::ui::Label>();
  // The label is the later sibling and would win if it were a target by default.
  EXPECT_EQ(Top(), &back);
  label.raycastTarget = true;
  EXPECT_EQ(Top(), &text);
}

}  // namespace
