#pragma once

#include <memory>

#include "content/models/palette.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/texture.h"

namespace content {

/// One round white dot with soft edges in the middle of a clear square; repeated along a line by
/// the material's texture scale, it makes a dotted line.
std::shared_ptr<eng::Texture> AimDotTexture();

/// The side's aim-line material: unlit, blended, the dot texture. Each side has its own, since
/// the launcher sets its texture scale by the aim distance (x dots along the line).
std::shared_ptr<eng::Material> AimLineMaterial(Side side);

/// Sets a line up as the aim line: the side's material, stretched texture, smoothing for the few
/// points of a long shot, white fading at its far end.
void StyleAimLine(eng::LineRenderer& line, Side side);

}  // namespace content
