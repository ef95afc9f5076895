#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/animation/animation_clip.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;
};

/// A test a transition makes of one parameter. `If` and `IfNot` read bools and triggers.
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  /// Empty: from any state.
  std::string from;
  std::string to;
  /// All must hold; triggers they read are used up when the transition is taken.
  std::vector<AnimatorCondition> conditions;
  /// Also wait until the state has played to `exitTime` (normalised: 1 = one length).
  bool hasExitTime = false;
  float exitTime = 1;
  /// Seconds of cross-fade.
  float duration = 0.15f;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
};

/// The states, transitions and parameters that animators share; the first state is the default.
class AnimatorController : public Object {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(const std::string& name) const {
    for (const auto& state : states) {
      if (state.name == name) return &state;
    }
    return nullptr;
  }
};

}  // namespace eng
