#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/resources/texture.h"

namespace core {

/// Texture helpers offered to products on the framework: cached solid-colour icons, textures from
/// the resources with a placeholder, HTML colours, rotation and two kinds of resizing. They make
/// engine textures, so they run on the main thread. The caches live for one run of the engine.
class QuibIconManager {
 public:
  enum class ImageFilterMode { Nearest = 0, Biliner = 1, Average = 2 };

  /// A width x height texture of one colour, shared while anyone holds it. Icons are keyed by the
  /// exact colour and size, so two different colours or sizes never share a texture.
  static std::shared_ptr<eng::Texture> GetIcon(const eng::Color& color, int width, int height);
  /// A 1 x 1 icon of the colour the text names; the fallback (opaque black unless given) when the
  /// text is not a colour.
  static std::shared_ptr<eng::Texture> GetIconFromHtmlColorString(std::string_view text,
                                                                  std::optional<eng::Color> fallback = {});
  static eng::Color GetColorFromHtml(std::string_view text, std::optional<eng::Color> fallback = {});
  /// The texture under the resource path, or a 1 x 1 placeholder when there is none; either is
  /// kept, so a missing resource is looked up once.
  static std::shared_ptr<eng::Texture> GetIconAtPath(const std::string& path);

  /// A new texture of the same size turned by `angle` degrees about its centre; what comes from
  /// outside the source is transparent black.
  static std::shared_ptr<eng::Texture> Rotate(const eng::Texture& source, float angle);
  /// A new RGBA32 texture without mipmaps, `scale` times the size (rounded half to even), sampled
  /// on the CPU as the mode says.
  static std::shared_ptr<eng::Texture> ResizeTexture(const eng::Texture& source, ImageFilterMode mode, float scale);
  /// A new texture of the given size, scaled on the GPU with point sampling. The source keeps
  /// point sampling afterwards. Needs a GL context.
  static std::shared_ptr<eng::Texture> Resize(eng::Texture& source, int width, int height);
};

}  // namespace core
