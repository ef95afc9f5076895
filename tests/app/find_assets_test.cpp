/*
 * Each case builds a small folder tree in a temporary root, with an empty file standing for the
 * program, and checks which assets folder is found from that file's path. The cases cover either
 * place alone, both at once, and folders that lack the settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

/// The program finds its assets in a build (`bin/../assets`) and in an installed prefix
/// (`bin/../share/quib-arena/assets`); a folder counts only when it holds the settings.
struct Layout {
  // Becomes the test's suffix, so it must be unique and hold only letters, digits or underscores.
  const char* name;
  // Paths relative to the temporary root; both lists create the folder, but only the first adds
  // `settings` inside it.
  std::vector<std::string> withSettings, withoutSettings;
  std::string expected;  // empty: no assets to be found
};

class FindAssetsTest : public testing::TestWithParam<Layout> {};

TEST_P(FindAssetsTest, LooksInTheBuildThenInThePrefix) {
  const Layout& layout = GetParam();
  test::TempFolder root;
  fs::create_directories(root / "bin");
  std::ofstream(root / "bin" / "arena") << "";
  // Missing parents are created too, so "assets" yields `assets` and `assets/settings`.
  for (const auto& folder : layout.withSettings) fs::create_directories(root.path() / folder / "settings");
  for (const auto& folder : layout.withoutSettings) fs::create_directories(root.path() / folder);

  if (layout.expected.empty()) {
    EXPECT_THROW(app::FindAssets(root / "bin" / "arena"), std::runtime_error);
  } else {
    // Paths compare by their text, so the expected one is made absolute, with symlinks and dot
    // parts resolved.
    EXPECT_EQ(app::FindAssets(root / "bin" / "arena"), fs::weakly_canonical(root.path() / layout.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FindAssetsTest,
                         testing::Values(Layout{"Build", {"assets"}, {}, "assets"},
                                         Layout{
                                             "Installed", {"share/quib-arena/assets"}, {}, "share/quib-arena/assets"},
                                         Layout{"BuildFirst", {"assets", "share/quib-arena/assets"}, {}, "assets"},
                                         Layout{"InstalledWhenTheBuildHasNoSettings",
                                                {"share/quib-arena/assets"},
                                                {"assets"},
                                                "share/quib-arena/assets"},
                                         Layout{"NoneHoldsTheSettings", {}, {"assets", "share/quib-arena/assets"}, ""}),
                         [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
