/*
 * Makes and caches engine textures and builds transformed copies of others. Both caches sit in the
 * engine's state: solid-colour icons are held weakly, textures loaded by path for as long as the
 * cache lasts. `Rotate` and `ResizeTexture` compute each target pixel on the CPU from source
 * pixels, while `Resize` draws into a temporary render target and reads it back.
 */
#include "core/utilities/quib_icon_manager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "engine/render/resources/render_target.h"
#include "engine/render/resources/screen_capture.h"

namespace core {
namespace {

// Colours are compared by their bits, so that no two different colours meet under one key.
using IconKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, int, int>;

struct IconCache {
  // Strong: a texture stays here after its last user is gone. The key is the path as written, so
  // two spellings are two entries.
  std::map<std::string, std::shared_ptr<eng::Texture>> icons;
  // Weak: an icon lives while someone holds it, and one that is gone is made again.
  std::map<IconKey, std::weak_ptr<eng::Texture>> colorIcons;
};

IconCache& Cache() { return eng::engine().State<IconCache>(); }

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

eng::Color Lerp(const eng::Color& a, const eng::Color& b, float t) { return a + (b - a) * t; }

}  // namespace

std::shared_ptr<eng::Texture> QuibIconManager::GetIcon(const eng::Color& color, int width, int height) {
  IconKey key{std::bit_cast<std::uint32_t>(color.r),
              std::bit_cast<std::uint32_t>(color.g),
              std::bit_cast<std::uint32_t>(color.b),
              std::bit_cast<std::uint32_t>(color.a),
              width,
              height};
  // A first request inserts an empty weak pointer, and `lock` fails on it just as on an icon that
  // is gone. Map nodes do not move, so the new texture can be stored through this reference below.
  auto& cached = Cache().colorIcons[key];
  if (auto live = cached.lock()) return live;
  auto texture = std::make_shared<eng::Texture>(width, height);
  std::vector<eng::Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color);
  texture->SetPixels(pixels);
  texture->Apply();
  cached = texture;
  return texture;
}

eng::Color QuibIconManager::GetColorFromHtml(std::string_view text, std::optional<eng::Color> fallback) {
  if (auto parsed = eng::ParseHtmlColor(text)) return *parsed;
  return fallback.value_or(eng::colors::kBlack);
}

std::shared_ptr<eng::Texture> QuibIconManager::GetIconFromHtmlColorString(std::string_view text,
                                                                          std::optional<eng::Color> fallback) {
  return GetIcon(GetColorFromHtml(text, fallback), 1, 1);
}

std::shared_ptr<eng::Texture> QuibIconManager::GetIconAtPath(const std::string& path) {
  auto& icons = Cache().icons;
  if (auto found = icons.find(path); found != icons.end()) return found->second;
  auto texture = eng::engine().resources().Load<eng::Texture>(path);
  if (!texture) texture = std::make_shared<eng::Texture>(1, 1);
  icons.emplace(path, texture);
  return texture;
}

// Works backwards: for each target pixel it finds the source pixel that lands there, so the result
// has no holes. In a 4 x 4 texture turned by 90 degrees the centre is (2, 2), and target (1, 1)
// reads source (3, 1).
std::shared_ptr<eng::Texture> QuibIconManager::Rotate(const eng::Texture& source, float angle) {
  const int width = source.width();
  const int height = source.height();
  auto target = std::make_shared<eng::Texture>(width, height);
  const float theta = angle / 180.0f * 3.1415927f;
  const float cosine = std::cos(theta);
  const float sine = std::sin(theta);
  const float cx = static_cast<float>(width) / 2.0f;
  const float cy = static_cast<float>(height) / 2.0f;
  std::vector<eng::Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float dx = static_cast<float>(x) - cx;
      const float dy = static_cast<float>(y) - cy;
      // `floor` matters below zero: a plain cast would turn -0.5 into 0 and let an outside point
      // pass as inside.
      const int sx = static_cast<int>(std::floor(cx + cosine * dx - sine * dy));
      const int sy = static_cast<int>(std::floor(cy + sine * dx + cosine * dy));
      const bool inside = sx >= 0 && sx < width && sy >= 0 && sy < height;
      pixels[static_cast<std::size_t>(y) * width + x] = inside ? source.GetPixel(sx, sy) : eng::colors::kClear;
    }
  }
  target->SetPixels(pixels);
  target->Apply();
  return target;
}

std::shared_ptr<eng::Texture> QuibIconManager::ResizeTexture(const eng::Texture& source, ImageFilterMode mode,
                                                             float scale) {
  const int sourceWidth = source.width();
  const int sourceHeight = source.height();
  const float fw = static_cast<float>(sourceWidth);
  const float fh = static_cast<float>(sourceHeight);
  // Each side is rounded by itself: 5 x 3 at scale 0.5 becomes 2 x 2.
  const int w = RoundHalfEven(fw * scale);
  const int h = RoundHalfEven(fh * scale);
  auto target = std::make_shared<eng::Texture>(w, h, eng::TextureFormat::RGBA32, false);
  const std::vector<eng::Color> from = source.GetPixels();
  // Repeats the edge pixels for coordinates past the border. Doubling a width of 4 gives a last
  // `sx` of 3.5, which rounds to 4 and is brought back to 3.
  auto pixel = [&](int x, int y) {
    x = std::clamp(x, 0, sourceWidth - 1);
    y = std::clamp(y, 0, sourceHeight - 1);
    return from[static_cast<std::size_t>(y) * sourceWidth + x];
  };
  // Half the source area that one target pixel stands for, used by `Average`: going from 4 to 2
  // wide gives 1.
  const float rx = fw / static_cast<float>(w) / 2.0f;
  const float ry = fh / static_cast<float>(h) / 2.0f;
  std::vector<eng::Color> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), eng::colors::kClear);
  for (int i = 0; i < w * h; ++i) {
    const float sx = static_cast<float>(i % w) / static_cast<float>(w) * fw;
    const int row = i / w;
    const float sy = static_cast<float>(row) / static_cast<float>(h) * fh;
    eng::Color result = eng::colors::kClear;
    switch (mode) {
      case ImageFilterMode::Nearest: result = pixel(RoundHalfEven(sx), RoundHalfEven(sy)); break;
      case ImageFilterMode::Biliner: {
        const int x0 = static_cast<int>(std::floor(sx));
        const int x1 = static_cast<int>(std::ceil(sx));
        const int y0 = static_cast<int>(std::floor(sy));
        const int y1 = static_cast<int>(std::ceil(sy));
        // The distance from the lower-numbered pixel is the weight: `sx` 1.25 blends columns 1 and
        // 2 at 0.25. On a whole number both columns are the same and the weight is 0.
        const float fx = std::clamp(sx - std::floor(sx), 0.0f, 1.0f);
        const float fy = std::clamp(sy - std::floor(sy), 0.0f, 1.0f);
        result = Lerp(Lerp(pixel(x0, y0), pixel(x1, y0), fx), Lerp(pixel(x0, y1), pixel(x1, y1), fx), fy);
        break;
      }
      case ImageFilterMode::Average: {
        // The box is cut at the borders, so edge pixels are not counted repeatedly; `right` and
        // `top` are exclusive. Going from 4 to 2 wide, target column 0 takes source column 0
        // alone, and target column 1, with `sx` 2, averages columns 1 and 2.
        const int left = std::max(static_cast<int>(std::floor(sx - rx)), 0);
        const int right = std::min(static_cast<int>(std::ceil(sx + rx)), sourceWidth);
        const int bottom = std::max(static_cast<int>(std::floor(sy - ry)), 0);
        const int top = std::min(static_cast<int>(std::ceil(sy + ry)), sourceHeight);
        eng::Color sum{0, 0, 0, 0};
        int count = 0;
        for (int y = bottom; y < top; ++y) {
          for (int x = left; x < right; ++x) {
            sum += pixel(x, y);
            ++count;
          }
        }
        if (count > 0) result = sum / static_cast<float>(count);
        break;
      }
    }
    pixels[static_cast<std::size_t>(i)] = result;
  }
  target->SetPixels(pixels);
  target->Apply();
  return target;
}

std::shared_ptr<eng::Texture> QuibIconManager::Resize(eng::Texture& source, int width, int height) {
  source.SetFilterMode(eng::FilterMode::Point);
  eng::RenderTarget temporary(width, height);
  temporary.SetFilterMode(eng::FilterMode::Point);
  // `ReadInto` takes its pixels from the active target, so the temporary has to stay active until
  // the read is done.
  eng::RenderTarget::SetActive(&temporary);
  temporary.Blit(source);
  auto result = std::make_shared<eng::Texture>(width, height);
  eng::ScreenCapture::ReadInto(*result, 0, 0, width, height);
  result->Apply();
  // Cleared before `temporary` goes out of scope, as the active target is set by pointer.
  eng::RenderTarget::SetActive(nullptr);
  return result;
}

}  // namespace core
