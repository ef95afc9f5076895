/*
 * Registers the sun with the renderer on enabling and removes it on disabling, doing nothing where
 * the engine has no renderer.
 */
#include "engine/render/light.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace eng {

void DirectionalLight::OnEnable() {
  if (auto* renderer = engine().Find<Renderer>()) renderer->AddLight(*this);
}

void DirectionalLight::OnDisable() {
  if (auto* renderer = engine().Find<Renderer>()) renderer->RemoveLight(*this);
}

Vec3 DirectionalLight::direction() const { return transform().forward(); }

}  // namespace eng
