#include <filesystem>

#include "engine/render/resources/image_file.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class Screenshot : public RenderTest {
 protected:
  Screenshot() : RenderTest(540, 960, 4) {}
};

TEST_F(Screenshot, LitToyScene) {
  BuildCubeScene();
  auto path = std::filesystem::path(::testing::TempDir()) / "quib_render_scene.png";
  DrawAndRead();
  ASSERT_TRUE(eng::ScreenCapture::WritePng(path));
  auto image = eng::ImageFile::Read(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 540);
  EXPECT_EQ(image->height, 960);
}

}  // namespace
}  // namespace render_test
