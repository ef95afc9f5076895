#pragma once

#include <string_view>

#include "engine/render/resources/mesh.h"

namespace content {

/// Appends chunky raised letters made of rounded bars: the digits 0 to 9 and "x". The text is
/// centred on the origin in the xy plane, `height` tall, its raised face toward -z, then moved by
/// `place`. Other characters leave a gap.
void AppendText(eng::Mesh& mesh, std::string_view text, float height, const eng::Mat4& place, const eng::Color& color);

/// Width of `text` at `height`, as `AppendText` lays it out.
float TextWidth(std::string_view text, float height);

}  // namespace content
