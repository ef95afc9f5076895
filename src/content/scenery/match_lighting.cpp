/*
 * Fixes how a match is seen: each function writes set camera, sun, or ambient and fog values to
 * what the caller hands it. Camera and fog share one sea colour, so whatever fades with distance
 * melts into the cleared background.
 */
#include "content/scenery/match_lighting.h"

#include "content/models/palette.h"
#include "engine/scene/transform.h"

namespace content {

eng::Camera& BuildMatchCamera(eng::SceneObject& root) {
  root.tag = "MainCamera";
  root.transform().SetPosition({0, 46, -48.5f});
  root.transform().SetRotation(eng::Euler(47.5f, 0, 0));
  auto& camera = root.AddComponent<eng::Camera>();
  camera.fieldOfView = 40;
  camera.nearClip = 5;
  camera.farClip = 220;
  camera.clearColor = palette::kSeaDeep;
  return camera;
}

eng::DirectionalLight& BuildSun(eng::SceneObject& root) {
  // Shadows run 0.5 toward +x and 0.22 toward -z per unit of height.
  root.transform().SetRotation(eng::LookRotation(eng::Vec3(0.5f, -1.0f, -0.22f)));
  auto& sun = root.AddComponent<eng::DirectionalLight>();
  sun.color = palette::kSunlight;
  sun.intensity = 0.46f;
  sun.shadowStrength = 0.6f;
  return sun;
}

void ApplyMatchEnvironment(eng::Environment& environment) {
  // Tops come out near their own colour; sides facing the camera keep about six tenths of it.
  environment.ambientSky = eng::Color(0.57f, 0.62f, 0.68f, 1);
  environment.ambientGround = eng::Color(0.6f, 0.56f, 0.5f, 1);
  environment.fog.enabled = true;
  environment.fog.mode = eng::FogMode::Linear;
  environment.fog.color = palette::kSeaDeep;
  environment.fog.start = 90;
  // Keep this below the camera's far clip of 220, so that haze covers geometry before it is cut
  // off.
  environment.fog.end = 170;
}

}  // namespace content
