#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"

namespace {

using eng::Vec2;
using eng::ui::Color;
using eng::ui::HAlign;
using eng::ui::Image;
using eng::ui::Label;
using eng::ui::Rgb;

const Color kInk = Rgb(0x1d2552);

Image& Panel(eng::SceneObject& object, Color color, float radius) {
  auto& image = object.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

Label& Text(eng::SceneObject& object, const std::string& text, float size, Color color) {
  auto& label = object.AddComponent<Label>();
  label.SetText(text);
  label.fontSize = size;
  label.color = color;
  return label;
}

/// A small settings panel in the game's style, written to a PNG to be looked at.
TEST(UiLook, PanelInTheGamesStyle) {
  uitest::UiFixture ui(true);
  auto& title = ui.Element("Title", {0.5f, 1}, {0, -90}, {500, 110});
  auto& titleText = Text(title, "НАСТРОЙКИ", 64, {1, 1, 1, 1});
  titleText.outlineWidth = 7;
  titleText.outlineColor = kInk;
  titleText.shadow = {kInk, {0, -6}};

  auto& panel = ui.Element("Panel", {0.5f, 0.5f}, {0, 60}, {440, 420});
  Panel(panel, {1, 1, 1, 1}, 34).shadow = {Rgb(0x0c5e86, 0.35f), {0, -10}, 18};

  auto& heading = ui.Element("Heading", &panel.transform(), {0.5f, 1}, {0, -30}, {380, 44});
  auto& headingText = Text(heading, "<color=#ff5470>Ник</color> игрока", 30, kInk);
  headingText.align = HAlign::Left;

  auto& field = ui.Element("Field", &panel.transform(), {0.5f, 1}, {0, -90}, {380, 76});
  Panel(field, Rgb(0xeef1f8), 22);
  auto& flag = ui.Element("Flag", &field.transform(), {0, 0.5f}, {24, 0}, {40, 28});
  Panel(flag, Rgb(0xffd43b), 6).shadow = {Rgb(0x2f8cff), {0, 14}, 0};
  auto& fieldText = ui.Element("Text", &field.transform(), {0, 0.5f}, {80, 0}, {280, 60});
  auto& nick = Text(fieldText, "", 32, kInk);
  nick.align = HAlign::Left;
  auto& textField = field.AddComponent<eng::ui::TextField>();
  textField.textLabel = &nick;
  textField.caretColor = Rgb(0x2f8cff);
  textField.SetText("Player");

  auto& about = ui.Element("About", &panel.transform(), {0.5f, 0.5f}, {0, -30}, {380, 110});
  auto& aboutText = Text(about, "Закрасьте половину поля раньше соперника, чтобы победить!", 24, Rgb(0x5a6386));
  aboutText.wrap = true;

  auto& play = ui.Element("Play", &panel.transform(), {0.5f, 0}, {0, 36}, {300, 92});
  auto& face = Panel(play, Rgb(0x52c234), 26);
  face.shadow = {Rgb(0x2e8a1c), {0, -9}, 0};
  play.AddComponent<eng::ui::Button>();
  auto& gloss = ui.Element("Gloss", &play.transform(), {0.5f, 1}, {0, -7}, {276, 38});
  Panel(gloss, Rgb(0x7ee05a), 19).raycastTarget = false;
  auto& playText = ui.Element("Label", &play.transform(), {0.5f, 0.5f}, {0, 0}, {280, 80});
  auto& playLabel = Text(playText, "ИГРАТЬ", 46, {1, 1, 1, 1});
  playLabel.outlineWidth = 4;
  playLabel.outlineColor = kInk;
  playLabel.shadow = {kInk, {0, -3}};

  auto& gear = ui.Element("Gear", {1, 1}, {-24, -24}, {64, 64});
  Panel(gear, Rgb(0x1d2552, 0.85f), 18);
  auto& gearIcon = ui.Element("Icon", &gear.transform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
  Text(gearIcon, ui.ui->fonts().IconText("settings"), 44, {1, 1, 1, 1}).typeface = eng::ui::Typeface::Icons;

  ui.input->Click(field.GetComponent<eng::ui::RectTransform>()->screenRect().center());  // focus: the caret shows
  ui.Render(Rgb(0x3ec8e4));
  ui.Render(Rgb(0x3ec8e4));
  ASSERT_TRUE(textField.focused());
  std::string path = testing::TempDir() + "quib_ui_look.png";
  ui.Save(path);
  std::cout << "screenshot: " << path << "\n";

  EXPECT_EQ(ui.Pixel(270, 330), (std::array<int, 4>{255, 255, 255, 255}));  // the panel
}

}  // namespace
