#pragma once

#include "engine/async/routine.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace eng {

/// The shape of a pop: the scale factor over time, overshooting and settling back to 1 in
/// `duration` seconds with `oscillations` swings. For interface code that scales by itself.
struct ScalePunch {
  float strength = 0.25f;
  float duration = 0.35f;
  int oscillations = 2;
  float Evaluate(float seconds) const;
};

/// Pops its object's scale (a block being painted, a reward landing) and presses it in while
/// held (a button). It runs a routine only while moving, so resting costs nothing a frame.
class ScaleFeedback : public Component {
 public:
  void OnCreate() override;
  void OnDisable() override;

  ScalePunch punch;
  /// Scale factor while pressed, reached at `pressSpeed` (per second).
  float pressedScale = 0.9f;
  float pressSpeed = 20;
  /// The resting scale; taken from the transform when created.
  Vec3 baseScale{1};

  void Pop() { Pop(punch.strength); }
  void Pop(float strength);
  /// Pressing eases in; releasing pops back out.
  void SetPressed(bool pressed);
  bool pressed() const { return pressed_; }
  bool moving() const { return routine_.running(); }

 private:
  Routine Popping(float strength);
  Routine Pressing();
  void Start(Routine routine);

  RoutineHandle routine_;
  bool pressed_ = false;
  float factor_ = 1;
};

}  // namespace eng
