/*
 * Checks that an interface added after the engine's own input finds it unaided and turns its
 * pointer events into a button click.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"

namespace {

using Kind = eng::PointerEvent::Kind;

struct UiInputTest : testing::Test {
  eng::Engine engine{{}};

  eng::ui::Button& AButton() {
    auto& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<eng::ui::Canvas>();
    auto& object = eng::ui::CreateElement("Button", &canvas.transform());
    // The button spans (100, 100) to (300, 180), so the point (150, 120) used below falls inside
    // it.
    object.GetComponent<eng::ui::RectTransform>()->Place({0, 0}, {100, 100}, {200, 80});
    object.AddComponent<eng::ui::Image>();
    return object.AddComponent<eng::ui::Button>();
  }
};

TEST_F(UiInputTest, ListensToAnInputAddedBeforeIt) {
  auto& input = engine.Add(std::make_unique<eng::Input>());
  // The input has to be added first, as this is the order under test.
  auto& ui = engine.Add(std::make_unique<eng::Ui>());
  ASSERT_NE(ui.input(), nullptr);
  auto& button = AButton();
  int clicks = 0;
  button.clicked.Subscribe([&] { ++clicks; });
  input.InjectPointer({Kind::Down, {150, 120}, 0});
  input.InjectPointer({Kind::Up, {150, 120}, 0});
  // Press and release are both waiting, so one frame must handle them in turn to give a click.
  engine.Frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
