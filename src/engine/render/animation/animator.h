#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/animation/animator_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace eng {

class SceneObject;

/// Plays a controller's procedural clips on the transforms below its object. Each frame it takes
/// the first transition whose conditions hold, cross-fades into the new state and poses the
/// animated transforms. A value the new state does not animate fades back to its rest pose, the
/// one it had before any clip moved it.
class Animator : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;

  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const;

  /// Jumps into a state at once.
  void Play(const std::string& state, float normalizedTime = 0);
  void CrossFade(const std::string& state, float seconds);
  const std::string& currentState() const { return current_.name; }
  /// Lengths of the current clip played so far (1.5: one and a half).
  float normalizedTime() const;
  bool inTransition() const { return fade_ < fadeDuration_; }
  /// Raised with the name of each state entered.
  Event<std::string> stateEntered;

  /// Advances by `seconds` and poses (the frame handler does this with the frame time).
  void Advance(float seconds);

 private:
  struct Playing {
    std::string name;
    const AnimatorState* state = nullptr;
    float time = 0;
  };
  struct Rest {
    Ref<SceneObject> object;
    AnimationTrack::Property property;
    Vec3 value;
    Quat rotation;
  };
  const AnimatorParameter* Declared(const std::string& name) const;
  float& Value(const std::string& name, AnimatorParameterType type);
  bool Holds(const AnimatorCondition& condition) const;
  void TakeTransitions();
  void Enter(const std::string& state, float seconds, float fade);
  void Pose();
  Rest& RestOf(SceneObject& object, AnimationTrack::Property property);
  SceneObject* Find(const std::string& path);

  std::map<std::string, float> values_;
  Playing current_;
  Playing previous_;
  float fade_ = 0;
  float fadeDuration_ = 0;
  std::vector<Rest> rest_;
  std::map<std::string, Ref<SceneObject>> paths_;
};

}  // namespace eng
