#pragma once

#include "engine/scene/component.h"

namespace eng {

class Audio;

/// The ears of the scene: positional sounds are heard from its transform's place and
/// turning. Of several enabled listeners the one enabled last is active; with none, sounds are
/// heard from the world's origin.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  bool active() const;

 private:
  friend class Audio;
  Audio* audio_ = nullptr;
};

}  // namespace eng
