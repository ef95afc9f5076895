/*
 * Checks that ApplyRows sends just the chosen rows of a texture to the GPU. Pixels are changed on
 * the CPU, some rows are applied, and the texture is then blitted into a target and read back to
 * show what the GPU holds. That blit is also the use at which waiting rows are uploaded.
 */
#include "engine/render/resources/render_target.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using TextureRows = RenderTest;

/// The texture as the GPU holds it, copied into a target of its size and read back.
std::vector<std::uint8_t> OnTheGpu(eng::Texture& texture) {
  // Same size as the texture, so each texel lands on one pixel.
  eng::RenderTarget target(texture.width(), texture.height(), 0);
  target.Blit(texture);
  eng::RenderTarget::SetActive(&target);
  auto pixels = eng::ScreenCapture::ReadPixels(0, 0, texture.width(), texture.height());
  eng::RenderTarget::SetActive(nullptr);
  return pixels;
}

int RedOfRow(const std::vector<std::uint8_t>& pixels, int width, int row) {
  // The red byte of the row's first pixel: row 3 at width 4 is byte 48.
  return pixels[static_cast<std::size_t>(row * width) * 4];
}

TEST_F(TextureRows, OnlyTheAppliedRowsGoUp) {
  eng::Texture texture(4, 4, eng::TextureFormat::RGBA32, false);
  texture.SetFilterMode(eng::FilterMode::Point);
  texture.SetPixels(std::vector<eng::Color>(16, eng::colors::kBlack));
  // Puts a full black image in place first, so rows that aren't sent later read as 0.
  texture.Apply();
  for (int x = 0; x < 4; ++x) {
    texture.SetPixel(x, 0, {1, 0, 0, 1});
    texture.SetPixel(x, 3, {1, 0, 0, 1});
  }
  // The end row is excluded: (3, 4) means row 3 alone.
  texture.ApplyRows(3, 4);
  auto gpu = OnTheGpu(texture);
  EXPECT_EQ(RedOfRow(gpu, 4, 3), 255);
  EXPECT_EQ(RedOfRow(gpu, 4, 0), 0) << "row 0 changed on the CPU only; it was not applied";

  // Rows applied one after another go up together at the next use.
  texture.SetPixel(0, 1, {1, 0, 0, 1});
  // Row 0 has been red on the CPU since the loop above and is applied only now.
  texture.ApplyRows(0, 1);
  texture.ApplyRows(1, 2);
  gpu = OnTheGpu(texture);
  EXPECT_EQ(RedOfRow(gpu, 4, 0), 255);
  EXPECT_EQ(RedOfRow(gpu, 4, 1), 255);
  EXPECT_EQ(RedOfRow(gpu, 4, 2), 0);
}

TEST_F(TextureRows, RowsAppliedBeforeTheFirstUploadGoUpWithTheRest) {
  eng::Texture texture(2, 2, eng::TextureFormat::RGBA32, false);
  texture.SetPixel(0, 0, {1, 0, 0, 1});
  texture.SetPixel(0, 1, {1, 0, 0, 1});
  // Apply was never called, so the GPU has no earlier image that a single row could update.
  texture.ApplyRows(1, 2);
  auto gpu = OnTheGpu(texture);
  EXPECT_EQ(RedOfRow(gpu, 2, 0), 255) << "the first upload sends every row";
  EXPECT_EQ(RedOfRow(gpu, 2, 1), 255);
}

}  // namespace
}  // namespace render_test
