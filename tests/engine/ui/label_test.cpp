/*
 * Tests text from its markup to its pixels. ParseRichText turns a string into styled characters,
 * LayOutText places them in an area, and a Label draws the result as glyph quads. The first tests
 * compare parsed characters, the next measure layouts without rendering, and the last count quads
 * and coloured pixels after Render. Much of the text is Cyrillic, so characters are counted as
 * code points and not as bytes.
 */
#include "engine/ui/text/label.h"

#include <gtest/gtest.h>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_fixture.h"

namespace {

using eng::ui::Color;
using eng::ui::Label;
using eng::ui::ParseRichText;

// Drops the styles so that the visible characters can be compared as one string.
std::u32string Codes(const std::vector<eng::ui::StyledChar>& chars) {
  std::u32string codes;
  for (const auto& styled : chars) codes.push_back(styled.code);
  return codes;
}

// One input and what should be left of it. An empty `colored` means that the colours are not
// checked; otherwise it holds one flag per shown character.
struct TagCase {
  const char* text;
  bool rich;
  std::u32string shown;
  std::vector<bool> colored;
};

class RichText : public testing::TestWithParam<TagCase> {};

TEST_P(RichText, ShowsTextAndColoursWhatTagsEnclose) {
  const TagCase& c = GetParam();
  auto chars = ParseRichText(c.text, c.rich);
  EXPECT_EQ(Codes(chars), c.shown);
  std::vector<bool> colored;
  for (const auto& styled : chars) colored.push_back(styled.color.has_value());
  if (!c.colored.empty()) {
    EXPECT_EQ(colored, c.colored);
  }
}

// Closing an inner tag returns to the outer colour, so "c" is still coloured and "d" is not. An
// unclosed colour runs to the end, and a stray closing tag vanishes. Unknown tags and colour names
// stay as text, and a byte that is not valid UTF-8 becomes U+FFFD. That literal is split because
// "b" is a hex digit and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichText,
    testing::Values(
        TagCase{"<color=red>Да</color>!", true, U"Да!", {true, true, false}},
        TagCase{"<color=#2f8cff>a<color=\"#fff\">b</color>c</color>d", true, U"abcd", {true, true, true, false}},
        TagCase{"<color=red>open", true, U"open", {true, true, true, true}}, TagCase{"</color>x", true, U"x", {false}},
        TagCase{"<b>x</b>", true, U"<b>x</b>", {}}, TagCase{"<color=nope>x", true, U"<color=nope>x", {}},
        TagCase{"a < b", true, U"a < b", {}}, TagCase{"<color=red>Ник</color>", false, U"<color=red>Ник</color>", {}},
        TagCase{"a\xff"
                "b",
                true,
                U"a\uFFFDb",
                {}}));

TEST(RichText, ReadsTheTagsColour) {
  auto chars = ParseRichText("<color=#ff5470>x</color><COLOR=Yellow>y", true);
  // Stops here on a wrong count, since the checks below index both characters.
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_NEAR(chars[0].color->r, 1, 1e-3f);
  EXPECT_NEAR(chars[0].color->g, 0x54 / 255.0f, 1e-3f);
  // Both the tag and the colour's name are matched whatever their case.
  EXPECT_EQ(*chars[1].color, Color(1, 1, 0, 1));
}

// Inside this fixture the plain name TextLayout means the fixture itself, so the engine's type is
// written in full. `ui` is declared before `fonts` because members are initialized in that order
// and `fonts` refers into it.
class TextLayout : public testing::Test {
 protected:
  uitest::UiFixture ui{false};
  eng::ui::FontLibrary& fonts = ui.ui->fonts();

  eng::ui::TextLayout Lay(const char* text, eng::ui::TextSettings settings, eng::ui::Rect area) {
    return eng::ui::LayOutText(fonts, ParseRichText(text, true), settings, area);
  }
};

TEST_F(TextLayout, WrapsAtSpacesAndAligns) {
  eng::ui::TextSettings settings;
  settings.fontSize = 20;
  settings.wrap = true;
  settings.align = eng::ui::HAlign::Left;
  eng::ui::Rect area{{0, 0}, {150, 200}};
  const char* text = "Закрасьте половину поля";
  auto chars = ParseRichText(text, true);
  auto layout = Lay(text, settings, area);
  EXPECT_GE(layout.lineCount, 2);
  EXPECT_LE(layout.extent.x, 150);
  // Every line but the first starts at the left edge right after a space of the text.
  float lineHeight = fonts.Metrics(settings.typeface).lineHeight * 20;
  int starts = 0;
  for (const auto& placed : layout.chars) {
    // With left alignment in an area starting at x = 0, a pen at exactly 0 marks the start of a
    // line. Index 0 is skipped because it has no character before it to look at.
    if (placed.index == 0 || placed.pen.x != 0) continue;
    ++starts;
    EXPECT_EQ(chars[placed.index - 1].code, U' ');
    // The font's line height is per unit of size, hence the factor of 20 above. Each further line
    // lies one such height lower, as y grows upward.
    EXPECT_FLOAT_EQ(placed.pen.y, layout.chars.front().pen.y - lineHeight * static_cast<float>(starts));
  }
  EXPECT_EQ(starts, layout.lineCount - 1);

  settings.wrap = false;
  settings.align = eng::ui::HAlign::Right;
  auto line = Lay("Поле", settings, area);
  EXPECT_EQ(line.lineCount, 1);
  EXPECT_NEAR(line.end.x, 150, 1e-3f);
  EXPECT_EQ(Lay("a\nb\nc", settings, area).lineCount, 3);
  // A word longer than the line breaks inside itself.
  settings.wrap = true;
  EXPECT_GT(Lay("Сверхдлинноеслово", settings, {{0, 0}, {60, 400}}).lineCount, 1);
}

TEST_F(TextLayout, ShrinksToFitItsArea) {
  eng::ui::TextSettings settings;
  settings.fontSize = 60;
  eng::ui::Rect area{{0, 0}, {200, 60}};
  auto chars = ParseRichText("НАСТРОЙКИ", true);
  EXPECT_FALSE(eng::ui::LayOutText(fonts, chars, settings, area).fits);
  auto fitted = eng::ui::LayOutTextToFit(fonts, chars, settings, area, 10);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LT(fitted.fontSize, 60);
  EXPECT_GT(fitted.fontSize, 20);
  // The area is 200 wide, so the text must use more than 95% of it.
  EXPECT_GT(fitted.extent.x, 190);  // the largest size that fits, not just any
}

TEST(Fonts, IconsResolveByName) {
  uitest::UiFixture ui(false);
  std::string gear = ui.ui->fonts().IconText("settings");
  EXPECT_EQ(gear, "\xEF\x92\x93");  // U+F493
  EXPECT_TRUE(ui.ui->fonts().IconText("no-such-icon").empty());
  EXPECT_TRUE(ui.ui->fonts().HasGlyph(eng::ui::Typeface::Text, U'Ж'));
}

// Renders one label whose area is the window's bottom left 540 x 120 pixels, the same block that
// Count reads. `ui` must stay declared before `label`, whose initializer uses it.
class LabelDrawing : public testing::Test {
 protected:
  uitest::UiFixture ui{true};
  Label& label = ui.Element("Text", {0, 0}, {0, 0}, {540, 120}).AddComponent<Label>();

  LabelDrawing() {
    label.fontSize = 60;
    label.color = {1, 1, 1, 1};
  }
  // Counts from the last mesh built, so Render has to come first. Mode 2 marks a glyph's vertices,
  // four to a quad.
  int GlyphQuads() const {
    int quads = 0;
    for (const auto& vertex : ui.ui->mesh().vertices()) quads += vertex.mode == 2.0f;
    return quads / 4;
  }
  /// Pixels of the label's area matching a test.
  template <typename Test>
  int Count(Test test) const {
    auto pixels = ui.Pixels(0, 0, 540, 120);
    int count = 0;
    // Pixels come as four values each; alpha is passed over.
    for (std::size_t i = 0; i < pixels.size(); i += 4) count += test(pixels[i], pixels[i + 1], pixels[i + 2]);
    return count;
  }
};

TEST_F(LabelDrawing, DrawsCyrillicGlyphs) {
  label.SetText("Жёлтый щит");
  ui.Render();
  EXPECT_EQ(GlyphQuads(), 9);  // the blank has no glyph
  int lit = Count([](int r, int, int) { return r > 200; });
  int edge = Count([](int r, int, int) { return r > 20 && r < 200; });
  EXPECT_GT(lit, 1500);
  EXPECT_GT(edge, 100);  // anti-aliased edges
}

TEST_F(LabelDrawing, ColourTagsColourTextAndAreNotDrawn) {
  label.SetText("<color=#ff0000>Да</color>Нет");
  ui.Render();
  EXPECT_EQ(GlyphQuads(), 5);
  int red = Count([](int r, int g, int b) { return r > 200 && g < 40 && b < 40; });
  int white = Count([](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
  EXPECT_GT(red, 300);
  EXPECT_GT(white, 300);

  label.richText = false;  // a player's name: the tags are text
  ui.Render();
  // Now the markup is drawn too: 15 characters of opening tag, 2 letters, 8 of closing tag and 3
  // letters make 28.
  EXPECT_EQ(GlyphQuads(), 28);
  EXPECT_EQ(Count([](int r, int g, int b) { return r > 200 && g < 40 && b < 40; }), 0);
}

TEST_F(LabelDrawing, OutlineAndShadowSurroundTheLetters) {
  label.SetText("I");
  label.outlineWidth = 4;
  label.outlineColor = {0, 0, 1, 1};
  label.shadow = {{0, 1, 0, 1}, {0, -8}};
  ui.Render();
  auto center = label.GetComponent<eng::ui::RectTransform>()->screenRect().center();
  auto x = static_cast<int>(center.x);
  int column[120];
  // Classifies the pixels of one column through the letter, bottom row first. White is tested
  // before the others because it is also high in blue and green.
  for (int y = 0; y < 120; ++y)
    column[y] = ui.Pixel(x, y)[0] > 200 ? 'W' : ui.Pixel(x, y)[2] > 200 ? 'B' : ui.Pixel(x, y)[1] > 200 ? 'G' : '.';
  std::string seen(column, column + 120);
  // From the bottom: shadow, outline, the letter, outline.
  auto letter = seen.find('W');
  ASSERT_NE(letter, std::string::npos);
  EXPECT_NE(seen.find('G'), std::string::npos);
  EXPECT_LT(seen.find('G'), seen.find('B'));
  EXPECT_LT(seen.find('B'), letter);
  // Searching from the end finds the topmost of each, so this checks the outline above the letter,
  // as the lines before check it below.
  EXPECT_GT(seen.rfind('B'), seen.rfind('W'));
}

}  // namespace
