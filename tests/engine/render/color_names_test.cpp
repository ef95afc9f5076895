/*
 * Checks that colour names are read alike by the HTML colour parser and by the colour tags of
 * interface text.
 */
#include <gtest/gtest.h>

#include "engine/render/color.h"
#include "engine/ui/text/rich_text.h"

namespace {

TEST(ColorNames, EveryNameIsReadInAnyCase) {
  const char* names[] = {"black",   "blue",   "brown", "clear",  "cyan",      "darkblue", "fuchsia",
                         "magenta", "green",  "grey",  "gray",   "lightblue", "lime",     "maroon",
                         "orange",  "purple", "red",   "silver", "white",     "yellow"};
  for (const char* name : names) {
    // Tested first, since two failed parses would also compare equal below.
    EXPECT_TRUE(eng::ParseHtmlColor(name)) << name;
    std::string upper(name);
    // The cast matters because toupper is undefined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(eng::ParseHtmlColor(upper), eng::ParseHtmlColor(name)) << upper;
  }
  EXPECT_EQ(eng::ParseHtmlColor("gray"), eng::ParseHtmlColor("grey"));
  EXPECT_EQ(eng::ParseHtmlColor("orange"), eng::Rgb(0xffa500));
  // Named green is the half-bright 0x008000; the full 0x00ff00 belongs to lime.
  EXPECT_EQ(eng::ParseHtmlColor("green"), eng::Rgb(0x008000));
  EXPECT_EQ(eng::ParseHtmlColor("purple"), eng::Rgb(0x800080));
}

TEST(ColorNames, TagsOfInterfaceTextReadTheSameNames) {
  auto chars = eng::ui::ParseRichText("<color=gray>a</color><color=orange>b</color><color=lime>c</color>", true);
  // Tags leave no characters of their own, so three letters remain, each with its tag's colour.
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[0].color, eng::ParseHtmlColor("grey"));
  EXPECT_EQ(chars[1].color, eng::Rgb(0xffa500));
  EXPECT_EQ(chars[2].color, eng::Rgb(0x00ff00));
}

}  // namespace
