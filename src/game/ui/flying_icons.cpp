/*
 * Turns dying particles into interface icons and flies them to a target. `StarsParticle` takes an
 * icon from the pool at the particle's screen point and hands it to `UIData`, which `GameState`
 * initialises and then advances each frame. The shared `UIData` holds the flights, so icons fly on
 * after their burst has returned to the pool.
 */
#include "game/ui/flying_icons.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

void UIData::Init(eng::ui::Canvas* canvas, eng::ui::RectTransform* target) {
  _images.clear();
  _target = target;
  _canvas = canvas;
}

void UIData::AddDiamondToList(eng::SceneObject& object) {
  if (!_canvas) return;
  // The pool placed the object at a window position; it keeps that place on the canvas.
  const eng::Vec3 screen = object.transform().position();
  object.transform().SetParent(&_canvas->transform(), false);
  auto* rect = object.GetComponent<eng::ui::RectTransform>();
  if (!rect) return;
  // Anchored at the canvas's centre, so the place is measured from there.
  const eng::ui::ElementGeometry canvas = eng::ui::GeometryOf(_canvas->transform());
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  // The window point is mapped into canvas space and then measured from the centre: (500, 350)
  // with the centre at (400, 300) becomes (100, 50).
  rect->anchoredPosition = canvas.toScreen.Inverse({screen.x, screen.y}) - canvas.rect.center();
  _images.emplace_back(rect);
}

void UIData::UpdateData() {
  if (!_target) return;
  const float dt = eng::engine().time().delta();
  auto& scale = _target->transform();
  // Eases the bumps away: at 0.02 s a frame, a scale of 1.1 loses a tenth of its excess and
  // becomes 1.09.
  scale.SetLocalScale(scale.localScale() + (eng::Vec3(1) - scale.localScale()) * (dt * 5));
  const float step = std::clamp(dt * _speedMove, 0.0f, 1.0f);
  const eng::Vec2 goal = _target->anchoredPosition;
  // The index advances only past icons that stay, since an erase moves the next one into the same
  // slot.
  for (std::size_t i = 0; i < _images.size();) {
    auto& icon = _images[i];
    if (!icon) {
      _images.erase(_images.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    icon->anchoredPosition += (goal - icon->anchoredPosition) * step;
    const eng::Vec2 gap = glm::abs(goal - icon->anchoredPosition);
    // Both axes must be within 50 to arrive: a gap of (30, 60) flies on, (30, 49) is home.
    if (gap.x >= 50 || gap.y >= 50) {
      ++i;
      continue;
    }
    // Fetched before the erase, after which `icon` no longer refers to this entry.
    eng::SceneObject& arrived = icon->object();
    _images.erase(_images.begin() + static_cast<std::ptrdiff_t>(i));
    PoolManager::SetPool(arrived);
    scale.SetLocalScale(scale.localScale() + eng::Vec3(_valueAddScale));
    AddScore.Raise();
  }
}

void GameState::OnCreate() {
  if (_uiData) _uiData->Init(_canvas.Get(), _tagretForUIdata.Get());
}

void GameState::OnFrame() {
  if (_uiData) _uiData->UpdateData();
}

void StarsParticle::OnCreate() {
  _camera = eng::Camera::Main();
  _particleSystem = GetComponent<eng::ParticleSystem>();
  if (_particleSystem) _particles.reserve(static_cast<std::size_t>(_particleSystem->maxParticles));
}

void StarsParticle::OnSpawn() {
  if (_particleSystem) _particleSystem->Play();
}

void StarsParticle::OnFrame() {
  if (!_particleSystem) return;
  _particles = _particleSystem->particles();
  for (auto& particle : _particles) {
    // One already sent on its way (lifetime -1) dies at the next step; it is not sent again.
    if (particle.lifetime >= 0.05f || particle.lifetime < 0) continue;
    // Marked before the checks below, so a particle is handled once even when no icon can be made.
    particle.lifetime = -1;
    if (!_camera || !_starImage || !_uiData) continue;
    const eng::Vec3 screen = _camera->WorldToScreenPoint(particle.position);
    _uiData->AddDiamondToList(PoolManager::GetPool(*_starImage, screen));
  }
  // The loop worked on a copy; without this write the -1 marks would be lost and the same
  // particles sent again.
  _particleSystem->particles() = _particles;
  if (!_particleSystem->isPlaying()) PoolManager::SetPool(object());
}

}  // namespace game
