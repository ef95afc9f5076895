#pragma once

#include <memory>

#include "content/models/palette.h"
#include "engine/render/resources/material.h"

namespace content {

/// The shared materials of the toys. Most models carry their colours in their vertices and share
/// one white material, so that every copy of every model batches with the others.
namespace materials {

/// Soft plastic: a faint, wide highlight. White, so vertex colours and tints show as they are.
std::shared_ptr<eng::Material> Toy();
/// Polished plastic and metal: a tight, bright highlight (balls, bombs, coins).
std::shared_ptr<eng::Material> Glossy();
/// The side's ball: glossy, in the side's colour.
std::shared_ptr<eng::Material> Ball(Side side);
/// Opaque white that ignores the light, for thin strips whose shading would only flicker.
std::shared_ptr<eng::Material> UnlitOpaque();
/// Blended white that ignores the light, for marks on the ground and foam; alpha comes from the
/// vertices and the tint.
std::shared_ptr<eng::Material> UnlitBlend();
/// A blended soft dark disc laid on the ground under things that fly.
std::shared_ptr<eng::Material> BlobShadow();
/// Additive soft discs for sparks and glows.
std::shared_ptr<eng::Material> Glow();
/// Soft blended discs for splashes, smoke and sparkles.
std::shared_ptr<eng::Material> SoftParticle();
/// Double-sided paper for confetti, unlit so that every bit shows its colour whichever way it turns.
std::shared_ptr<eng::Material> Paper();

}  // namespace materials
}  // namespace content
