/*
 * Builds a whole settings panel from engine widgets and renders it at three window sizes, saving
 * each as a picture for a person to compare. LookScene's constructor adds the elements to the
 * fixture's canvas, each part through its own method, and keeps a pointer to the text field. The
 * test clicks that field, renders, saves the picture and then checks two pixels. Panel and Text
 * are the shared helpers that put an image or a label on an element.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/progress_bar.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
using eng::ui::Color;
using eng::ui::HAlign;
using eng::ui::Image;
using eng::ui::Label;
using eng::ui::Rgb;

// Rgb reads its number as 0xRRGGBB; the test's background check spells out the same three bytes.
const Color kInk = Rgb(0x1d2552);
const Color kWhite{1, 1, 1, 1};

// Returns the new component so that a caller can go on to set a shadow or other option in the same
// statement.
Image& Panel(SceneObject& object, Color color, float radius) {
  auto& image = object.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

Label& Text(SceneObject& object, const std::string& text, float size, Color color, HAlign align = HAlign::Center) {
  auto& label = object.AddComponent<Label>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  label.align = align;
  return label;
}

/// A settings panel in the game's style: a title, a name field, a rank bar, a switch and a
/// button, with Russian text.
class LookScene {
 public:
  // The rows hang from the panel's top edge by fixed offsets: the heading covers 28 to 68, the
  // field 84 to 160, the ranks start at 190 and the switch covers 320 to 376. The button stands 34
  // above the bottom of the 520-high panel, covering 394 to 486. Changing one height or offset
  // means checking its neighbours.
  explicit LookScene(uitest::UiFixture& ui) : ui_(ui) {
    Title();
    auto& panel = ui.Element("Panel", {0.5f, 0.5f}, {0, -10}, {440, 520});
    Panel(panel, kWhite, 34).shadow = {Rgb(0x0c5e86, 0.35f), {0, -10}, 18};
    auto& heading = ui.Element("Heading", &panel.transform(), {0.5f, 1}, {0, -28}, {380, 40});
    Text(heading, "<color=#ff5470>Ник</color> игрока", 28, kInk, HAlign::Left);
    NameField(panel.transform());
    RankBar(panel.transform());
    SoundSwitch(panel.transform());
    PlayButton(panel.transform());
    Gear();
  }

  // Null until NameField has run, which the constructor sees to. It points at a component on an
  // element of the fixture and is not owned here.
  eng::ui::TextField* field = nullptr;

 private:
  void Title() {
    auto& title = ui_.Element("Title", {0.5f, 1}, {0, -100}, {460, 100});
    auto& text = Text(title, "НАСТРОЙКИ", 72, kWhite);
    // 72 is therefore an upper limit: the title may be drawn smaller to stay within its 460 x 100
    // box.
    text.shrinkToFit = true;
    text.outlineWidth = 7;
    text.outlineColor = kInk;
    text.shadow = {kInk, {0, -7}};
  }

  void NameField(eng::Transform& panel) {
    auto& box = ui_.Element("Field", &panel, {0.5f, 1}, {0, -84}, {380, 76});
    Panel(box, Rgb(0xeef1f8), 22);
    // An invented flag: coral over teal with a white disc.
    auto& flag = ui_.Element("Flag", &box.transform(), {0, 0.5f}, {22, 0}, {42, 30});
    Panel(flag, Rgb(0x2ec4b6), 7);
    auto& stripe = ui_.Element("Stripe", &flag.transform(), {0.5f, 1}, {0, 0}, {42, 15});
    // The stripe and the disc are decoration, so they are kept out of raycasts.
    Panel(stripe, Rgb(0xff6b57), 7).raycastTarget = false;
    auto& disc = ui_.Element("Disc", &flag.transform(), {0.5f, 0.5f}, {0, 0}, {12, 12});
    Panel(disc, kWhite, 6).raycastTarget = false;
    auto& textBox = ui_.Element("Text", &box.transform(), {0, 0.5f}, {80, 0}, {280, 60});
    auto& nick = Text(textBox, "", 30, kInk, HAlign::Left);
    field = &box.AddComponent<eng::ui::TextField>();
    // The label was created empty; it is connected before SetText so that the field has somewhere
    // to show its text.
    field->textLabel = &nick;
    field->caretColor = Rgb(0x2f8cff);
    field->SetText("Игрок");
  }

  void RankBar(eng::Transform& panel) {
    auto& row = ui_.Element("Rank", &panel, {0.5f, 1}, {0, -190}, {380, 90});
    Rank(row.transform(), {0, 1}, "Бронза", "140", Rgb(0xc07a3a));
    Rank(row.transform(), {1, 1}, "Серебро", "250", Rgb(0x8e9bb5));
    // The track is centred in the 380-wide row and covers 80 to 300, which leaves 10 free beside
    // the 70-wide shield at either end.
    auto& track = ui_.Element("Track", &row.transform(), {0.5f, 1}, {0, -26}, {220, 24});
    Panel(track, Rgb(0xe4e8f2), 12);
    auto& bar = track.AddComponent<eng::ui::ProgressBar>();
    auto& fill = eng::ui::CreateElement("Fill", &track.transform());
    fill.GetComponent<eng::ui::RectTransform>()->Stretch();
    Panel(fill, Rgb(0xffc93c), 12);
    auto& knob = ui_.Element("Knob", &track.transform(), {0, 0.5f}, {0, 0}, {34, 34});
    // Element gave the knob its anchor as pivot, the middle of its left edge. Moving the pivot to
    // the centre makes the knob sit centred on its position instead of to the right of it.
    knob.GetComponent<eng::ui::RectTransform>()->pivot = {0.5f, 0.5f};
    auto& knobImage = Panel(knob, kWhite, 17);
    knobImage.outlineWidth = 4;
    knobImage.outlineColor = kInk;
    bar.fillRect = fill.GetComponent<eng::ui::RectTransform>();
    bar.handleRect = knob.GetComponent<eng::ui::RectTransform>();
    // The value is set last, once the bar has both the fill and the knob to move.
    bar.SetValue(0.2f);
  }

  // The anchor picks the row's end: {0, 1} puts the shield at the left and {1, 1} at the right.
  // Name and points hang below the 60-high shield and end 98 under the row's top. That is past the
  // row's own 90 but, at 288 in the panel, still above the switch.
  void Rank(eng::Transform& row, Vec2 anchor, const std::string& name, const std::string& points, Color color) {
    auto& shield = ui_.Element(name, &row, anchor, {0, 0}, {70, 60});
    auto& icon = Text(shield, ui_.ui->fonts().IconText("shield"), 56, color);
    // The icon is a character of the icon font, so the label has to use that typeface to draw it.
    icon.typeface = eng::ui::Typeface::Icons;
    icon.outlineWidth = 2.5f;
    icon.outlineColor = kInk;
    auto& caption = ui_.Element("Name", &shield.transform(), {0.5f, 0}, {0, -20}, {110, 22});
    Text(caption, name, 17, kInk);
    auto& value = ui_.Element("Points", &shield.transform(), {0.5f, 0}, {0, -38}, {110, 18});
    Text(value, points, 13, Rgb(0x7a83a6));
  }

  void SoundSwitch(eng::Transform& panel) {
    auto& row = ui_.Element("Sound", &panel, {0.5f, 1}, {0, -320}, {380, 56});
    auto& name = ui_.Element("Name", &row.transform(), {0, 0.5f}, {0, 0}, {240, 56});
    Text(name, "Звук", 26, kInk, HAlign::Left);
    auto& pill = ui_.Element("Switch", &row.transform(), {1, 0.5f}, {0, 0}, {92, 50});
    // A radius of half the height makes the ends round. The 40-unit knob set 5 in from the right
    // then has the same gap of 5 above and below.
    Panel(pill, Rgb(0x2f8cff), 25).shadow = {Rgb(0x1a5fc2), {0, -4}, 0};
    auto& toggle = pill.AddComponent<eng::ui::Toggle>();
    auto& knob = ui_.Element("Knob", &pill.transform(), {1, 0.5f}, {-5, 0}, {40, 40});
    Panel(knob, kWhite, 20).raycastTarget = false;
    toggle.graphic = &knob;
    toggle.SetIsOn(true, false);
  }

  void PlayButton(eng::Transform& panel) {
    auto& play = ui_.Element("Play", &panel, {0.5f, 0}, {0, 34}, {300, 92});
    Panel(play, Rgb(0x52c234), 26).shadow = {Rgb(0x2e8a1c), {0, -9}, 0};
    play.AddComponent<eng::ui::Button>();
    auto& gloss = ui_.Element("Gloss", &play.transform(), {0.5f, 1}, {0, -7}, {276, 36});
    Panel(gloss, Rgb(0x7ee05a), 18).raycastTarget = false;
    auto& text = ui_.Element("Label", &play.transform(), {0.5f, 0.5f}, {0, 0}, {280, 80});
    auto& label = Text(text, "ИГРАТЬ", 46, kWhite);
    label.outlineWidth = 4;
    label.outlineColor = kInk;
    label.shadow = {kInk, {0, -3}};
  }

  void Gear() {
    auto& gear = ui_.Element("Gear", {1, 1}, {-22, -22}, {64, 64});
    Panel(gear, Rgb(0x1d2552, 0.85f), 18);
    auto& icon = ui_.Element("Icon", &gear.transform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
    Text(icon, ui_.ui->fonts().IconText("settings"), 44, kWhite).typeface = eng::ui::Typeface::Icons;
  }

  // Held by reference, so the fixture must outlive the scene.
  uitest::UiFixture& ui_;
};

class UiLook : public testing::TestWithParam<Vec2> {};

/// Draws the panel and writes it to a PNG, to be looked at beside the game's sketch.
TEST_P(UiLook, PanelInTheGamesStyle) {
  Vec2 size = GetParam();
  uitest::UiFixture ui(true, static_cast<int>(size.x), static_cast<int>(size.y));
  LookScene scene(ui);
  // Clicking before the render puts the field in its focused state for the saved picture.
  ui.input->Click(scene.field->GetComponent<eng::ui::RectTransform>()->screenRect().center());
  ui.Render(Rgb(0x3ec8e4));
  ASSERT_TRUE(scene.field->focused());
  // The window's size in the name keeps the three runs from overwriting one another.
  std::string path = fmt::format("{}quib_ui_look_{}x{}.png", testing::TempDir(), size.x, size.y);
  ui.Save(path);
  std::cout << "screenshot: " << path << "\n";

  Vec2 center = size * 0.5f;
  // The window's centre is 250 under the panel's top, between the track, which ends at 240, and
  // the switch at 320, so the bare white panel shows there at each of the sizes.
  EXPECT_EQ(ui.Pixel(static_cast<int>(center.x), static_cast<int>(center.y)), (std::array<int, 4>{255, 255, 255, 255}));
  EXPECT_EQ(ui.Pixel(2, 2), (std::array<int, 4>{0x3e, 0xc8, 0xe4, 255}));
}

INSTANTIATE_TEST_SUITE_P(Windows, UiLook, testing::Values(Vec2(540, 960), Vec2(1080, 1920), Vec2(1280, 720)));

}  // namespace
