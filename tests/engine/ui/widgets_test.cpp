/*
 * Drives the interface's controls with scripted input and checks both what they report and what
 * they show. The usual path is to place a control on the canvas, subscribe to its signal, queue
 * pointer events, text or keys, and run a frame. Queued input reaches the controls only at the
 * next frame, and all that was queued since the last one arrives together, so where a test calls
 * `Frame` decides what shares a frame. No window is opened; appearance is read from tints,
 * rectangles and active flags.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/progress_bar.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

namespace {

using eng::Key;
using eng::SceneObject;
using eng::Vec2;
using eng::ui::Button;
using eng::ui::Image;
using eng::ui::RectTransform;

class Widgets : public testing::Test {
 protected:
  uitest::UiFixture ui{false};

  // Adds an image before the control, which gives the pointer something to hit. The position is
  // the lower left corner, because the anchor is {0, 0}: a 200 by 80 control at (100, 100) has its
  // centre at (200, 140). Without a parent it goes straight under the canvas.
  template <typename W>
  W& Widget(const std::string& name, Vec2 position, Vec2 size = {200, 80}, eng::Transform* parent = nullptr) {
    auto& object = ui.Element(name, parent ? parent : &ui.canvasObject->transform(), {0, 0}, position, size);
    object.AddComponent<Image>();
    return object.AddComponent<W>();
  }
  static Vec2 Center(const eng::Component& widget) {
    return widget.GetComponent<RectTransform>()->screenRect().center();
  }
  void Frame() { ui.engine->Frame(); }
};

TEST_F(Widgets, ButtonClicksWhenPressAndReleaseShareAFrame) {
  auto& button = Widget<Button>("Play", {100, 100});
  int clicks = 0;
  button.clicked.Subscribe([&] { ++clicks; });
  ui.input->Click(Center(button));
  Frame();
  EXPECT_EQ(clicks, 1);

  // Released off the button: no click.
  ui.input->Press(Center(button));
  Frame();
  ui.input->Release({500, 900});
  Frame();
  EXPECT_EQ(clicks, 1);

  // Not interactable, by its own flag or by a group above: no click.
  button.interactable = false;
  ui.input->Click(Center(button));
  Frame();
  // The button's own flag goes back on, so that the group alone can stop the next click.
  button.interactable = true;
  ui.canvasObject->AddComponent<eng::ui::CanvasGroup>().interactable = false;
  ui.input->Click(Center(button));
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(button.GetComponent<Image>()->tint().a, 1);  // shown faded
}

TEST_F(Widgets, ButtonSinksWhileHeldAndSpringsBack) {
  auto& button = Widget<Button>("Play", {100, 100});
  auto* rect = button.GetComponent<RectTransform>();
  ui.input->Press(Center(button));
  // Long enough for the sinking to finish, which the exact comparison with `pressedScale` needs.
  ui.engine->RunFor(0.2);
  EXPECT_FLOAT_EQ(rect->effectScale, button.pressedScale);
  EXPECT_LT(button.GetComponent<Image>()->tint().r, 1);
  // `screenRect` includes the effect scale, so the 200 wide button measures less while held.
  EXPECT_LT(rect->screenRect().width(), 200);
  ui.input->Release(Center(button));
  ui.engine->RunFor(0.2);
  EXPECT_FLOAT_EQ(rect->effectScale, 1);
  EXPECT_EQ(button.GetComponent<Image>()->tint().r, 1);
}

/// A strip that follows the pointer's drags, like a page swiper.
class Strip : public eng::Component, public eng::ui::DragHandler {
 public:
  void OnBeginDrag(const eng::ui::PointerData&) override { ++begun; }
  void OnDrag(const eng::ui::PointerData& pointer) override { moved += pointer.delta.x; }
  void OnEndDrag(const eng::ui::PointerData&) override { ++ended; }
  int begun = 0;
  int ended = 0;
  float moved = 0;
};

TEST_F(Widgets, DragOfAParentTakesThePressFromAButton) {
  // The page has no image, so the press lands on the button. The strip gets the drag as a
  // component on the button's parent.
  auto& page = ui.Element("Page", {0, 0}, {0, 0}, {540, 960});
  auto& strip = page.AddComponent<Strip>();
  auto& button = Widget<Button>("Tab", {100, 100}, {200, 80}, &page.transform());
  int clicks = 0;
  button.clicked.Subscribe([&] { ++clicks; });
  Vec2 start = Center(button);
  ui.input->Press(start);
  ui.input->Move(start + Vec2(4, 0));  // under the threshold: still a press
  Frame();
  EXPECT_TRUE(button.pressed());
  EXPECT_EQ(strip.begun, 0);
  // Both moves are past the threshold, and the first of them begins the drag, which takes the
  // press away from the button.
  ui.input->Move(start + Vec2(30, 0));
  ui.input->Move(start + Vec2(60, 0));
  Frame();
  EXPECT_EQ(strip.begun, 1);
  EXPECT_FALSE(button.pressed());
  // The release point counts as a move too: going from +60 back to 0 gives the strip a last delta
  // of -60.
  ui.input->Release(start);  // back over the button, yet no click after a drag
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(strip.ended, 1);
  EXPECT_FLOAT_EQ(strip.moved, -4);  // 26 + 30 - 60: from the last point before the drag
}

TEST_F(Widgets, HandlerFailureIsLoggedAndTheFrameGoesOn) {
  auto& first = Widget<Button>("First", {100, 100});
  auto& second = Widget<Button>("Second", {100, 300});
  int clicks = 0;
  first.clicked.Subscribe([] { throw std::runtime_error("broken listener"); });
  second.clicked.Subscribe([&] { ++clicks; });
  // The error count is shared by the whole process, so errors logged by earlier tests must be
  // cleared first.
  eng::Log::ResetCounts();
  ui.input->Click(Center(first));
  // Queued behind the failing click in the same frame, so it is heard only if the exception is
  // caught around the listener and not around the whole frame.
  ui.input->Click(Center(second));
  Frame();
  EXPECT_EQ(eng::Log::ErrorCount(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ToggleFlipsAndShowsItsGraphic) {
  auto& toggle = Widget<eng::ui::Toggle>("Sound", {100, 100});
  auto& knob = ui.Element("Knob", &toggle.transform(), {1, 0.5f}, {0, 0}, {40, 40});
  toggle.graphic = &knob;
  // Starts from off, so that the first click reports true and the second false.
  toggle.SetIsOn(false, false);
  std::vector<bool> heard;
  toggle.valueChanged.Subscribe([&](bool on) { heard.push_back(on); });
  ui.input->Click(Center(toggle));
  Frame();
  ui.input->Click(Center(toggle));
  Frame();
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(knob.activeSelf());
  // With false as the second argument the state and the graphic change but `valueChanged` stays
  // silent, which is why `heard` still holds two entries.
  toggle.SetIsOn(true, false);
  EXPECT_TRUE(knob.activeSelf());
  EXPECT_EQ(heard.size(), 2u);
}

// The subscriptions capture this fixture, while the engine belongs to the base class and is
// destroyed after the lists here. A test therefore has to end its edit, by Enter or a press
// elsewhere, before it returns.
class TextFieldTest : public Widgets {
 protected:
  eng::ui::TextField& field = Widget<eng::ui::TextField>("Nick", {100, 100}, {300, 70});
  // Uses `field` as its parent, so it must stay declared after it: members are initialised in
  // order of declaration.
  eng::ui::Label& label =
      ui.Element("Text", &field.transform(), {0, 0}, {0, 0}, {300, 70}).AddComponent<eng::ui::Label>();
  std::vector<std::string> changes;
  std::vector<std::string> ends;

  TextFieldTest() {
    field.textLabel = &label;
    field.valueChanged.Subscribe([this](const std::string& text) { changes.push_back(text); });
    field.endEdit.Subscribe([this](const std::string& text) { ends.push_back(text); });
  }
};

TEST_F(TextFieldTest, TypesAndErasesWholeCharacters) {
  // Text set from code raises no `valueChanged`; the list checked below starts with the first
  // erasure.
  field.SetText("Игрок");
  ui.input->Click(Center(field));
  Frame();
  ASSERT_TRUE(field.focused());
  EXPECT_TRUE(ui.input->textEntry);
  // A Cyrillic letter takes two bytes in UTF-8, so erasing a single byte would leave a broken
  // character. The scripted key also puts a '\b' into the typed text, yet one press must erase
  // just one letter.
  ui.input->Key(Key::Backspace);
  Frame();
  EXPECT_EQ(field.text(), "Игро");
  // The newline is dropped from the text and does not end the edit; the Enter key does that
  // further down.
  ui.input->Type("<b>ё\n");
  Frame();
  EXPECT_EQ(field.text(), "Игро<b>ё");
  EXPECT_EQ(label.text(), "Игро<b>ё");
  EXPECT_FALSE(label.richText);  // typed tags show as written
  EXPECT_EQ(changes, (std::vector<std::string>{"Игро", "Игро<b>ё"}));
  ui.input->Key(Key::Enter);
  Frame();
  EXPECT_FALSE(field.focused());
  EXPECT_FALSE(ui.input->textEntry);
  EXPECT_EQ(ends, (std::vector<std::string>{"Игро<b>ё"}));
  ui.input->Type("x");
  Frame();
  EXPECT_EQ(field.text(), "Игро<b>ё");  // no focus, no typing
}

// Quick typing can put several erasures and characters into one frame: each counts, in order.
TEST_F(TextFieldTest, ErasuresInOneFrameAllCountInOrder) {
  field.SetText("Игрок");
  ui.input->Click(Center(field));
  // Traced through: four erasures turn "Игрок" into "И", typing makes it "Иля", and the last
  // erasure leaves "Ил". The '\b' characters inside the typed text keep this order, which the
  // separate list of keys could not.
  for (int i = 0; i < 4; ++i) ui.input->Key(Key::Backspace);
  ui.input->Type("ля");
  ui.input->Key(Key::Backspace);
  Frame();
  EXPECT_EQ(field.text(), "Ил");
  // The frame reports one change with the final text, not one for each character.
  EXPECT_EQ(changes, (std::vector<std::string>{"Ил"}));
  ui.input->Key(Key::Enter);  // so that no edit ends after the fixture's lists are gone
  Frame();
}

TEST_F(TextFieldTest, KeepsToItsLimitAndEndsOnAPressElsewhere) {
  field.characterLimit = 4;
  ui.input->Click(Center(field));
  // The click and the text share a frame, so the press must give focus before the text is applied.
  // The limit counts characters, not bytes: "Мяч!!" has five characters in eight bytes, and the
  // first four are kept.
  ui.input->Type("Мяч!!");
  Frame();
  EXPECT_EQ(field.text(), "Мяч!");
  // The limit also cuts text set from code.
  field.SetText("Длинное имя");
  EXPECT_EQ(field.text(), "Длин");
  ui.input->Key(Key::Backspace);
  Frame();
  EXPECT_EQ(field.text(), "Дли");
  // The field spans x 100 to 400 and y 100 to 170, so this press is outside it and ends the edit
  // with the text as it stands.
  ui.input->Click({500, 900});
  Frame();
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Дли"}));
}

TEST_F(Widgets, DropdownOpensAListAndChooses) {
  auto& dropdown = Widget<eng::ui::Dropdown>("Quality", {100, 600}, {300, 60});
  dropdown.options = {"Low", "Medium", "High"};
  std::vector<int> heard;
  dropdown.valueChanged.Subscribe([&](int value) { heard.push_back(value); });
  ui.input->Click(Center(dropdown));
  Frame();
  ASSERT_TRUE(dropdown.isOpen());
  // The list hangs below: the third row's centre, past the padding and two rows.
  Vec2 third(250, 600 - dropdown.style.padding - dropdown.style.padding - dropdown.style.itemHeight * 2.5f);
  // The point's x of 250 is the middle of the 100 to 400 span. Its 2.5 item heights are two whole
  // rows plus half of the third, subtracted because y grows upwards.
  ui.input->Click(third);
  Frame();
  EXPECT_FALSE(dropdown.isOpen());
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(heard, (std::vector<int>{2}));

  // A press outside the open list closes it without a change.
  ui.input->Click(Center(dropdown));
  Frame();
  // To the right of the dropdown, whose right edge is at 400.
  ui.input->Click({520, 20});
  Frame();
  EXPECT_FALSE(dropdown.isOpen());
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Widgets, ProgressBarStretchesFillAndMovesHandle) {
  auto& bar = ui.Element("Bar", {0, 0}, {100, 100}, {300, 30}).AddComponent<eng::ui::ProgressBar>();
  auto& fill = eng::ui::CreateElement("Fill", &bar.transform());
  fill.GetComponent<RectTransform>()->Stretch();
  auto& knob = ui.Element("Knob", &bar.transform(), {0, 0.5f}, {0, 0}, {40, 40});
  bar.fillRect = fill.GetComponent<RectTransform>();
  bar.handleRect = knob.GetComponent<RectTransform>();
  // With the pivot in the middle, the knob's centre and not its edge lands on the value.
  bar.handleRect->pivot = {0.5f, 0.5f};
  bar.SetValue(0.25f);
  // The bar starts at x 100 and is 300 wide, so a quarter of it ends at 100 + 0.25 * 300 = 175.
  EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->screenRect().max.x, 175);
  EXPECT_FLOAT_EQ(knob.GetComponent<RectTransform>()->screenRect().center().x, 175);
  // Values above the range are clamped to 1.
  bar.SetValue(3);
  EXPECT_EQ(bar.value(), 1);
}

}  // namespace
