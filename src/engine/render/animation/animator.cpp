/*
 * Plays a controller's states as a state machine and writes their clips to the transforms at and
 * below the object. Each Advance takes at most one transition, moves the clocks of the current and
 * previous state on, and poses. Transitions, Play and CrossFade meet in Enter, which makes the
 * current state the previous one so that Pose can blend the two. Setters write parameters through
 * Value into values_, where conditions read them back. A rest pose, recorded before the animator
 * first writes a property, stands in where a clip has no track.
 */
#include "engine/render/animation/animator.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace eng {
namespace {

// A length of 0 would make fmod return NaN. Looping wraps, so 5 seconds into a 2 second clip is 1;
// otherwise the time stops at the end, 2.
float ClipTime(const AnimationClip& clip, float seconds) {
  if (clip.length <= 0) return 0;
  if (clip.loop) return std::fmod(std::max(seconds, 0.0f), clip.length);
  return std::clamp(seconds, 0.0f, clip.length);
}

// A null clip has no tracks, so callers need not test for one. The first match wins.
const AnimationTrack* Matching(const AnimationClip* clip, const AnimationTrack& track) {
  if (!clip) return nullptr;
  for (const auto& other : clip->tracks) {
    if (other.path == track.path && other.property == track.property) return &other;
  }
  return nullptr;
}

}  // namespace

void Animator::OnStart() {
  // A state already chosen through Play before the start is kept.
  if (controller && !current_.state && !controller->states.empty()) Enter(controller->states.front().name, 0, 0);
}

void Animator::OnFrame() { Advance(engine().time().delta()); }

const AnimatorParameter* Animator::Declared(const std::string& name) const {
  if (controller) {
    for (const auto& parameter : controller->parameters) {
      if (parameter.name == name) return &parameter;
    }
  }
  return nullptr;
}

// Gives the slot to write to, seeded with the declared default on first use. SetBool may also
// write a trigger. Other mismatches are logged and get a shared dummy, so the write changes no
// parameter.
float& Animator::Value(const std::string& name, AnimatorParameterType type) {
  static float ignored = 0;
  const AnimatorParameter* parameter = Declared(name);
  if (!parameter || (parameter->type != type &&
                     !(type == AnimatorParameterType::Bool && parameter->type == AnimatorParameterType::Trigger))) {
    Log::Warning("Animator on '{}': parameter '{}' does not exist", object().name(), name);
    ignored = 0;
    return ignored;
  }
  auto [it, added] = values_.try_emplace(name, parameter->defaultValue);
  return it->second;
}

void Animator::SetFloat(const std::string& name, float value) { Value(name, AnimatorParameterType::Float) = value; }
void Animator::SetInteger(const std::string& name, int value) {
  Value(name, AnimatorParameterType::Int) = static_cast<float>(value);
}
void Animator::SetBool(const std::string& name, bool value) {
  Value(name, AnimatorParameterType::Bool) = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) { Value(name, AnimatorParameterType::Trigger) = 1; }
void Animator::ResetTrigger(const std::string& name) { Value(name, AnimatorParameterType::Trigger) = 0; }

// Reading neither logs nor stores: an unset parameter gives its default, an undeclared one 0.
float Animator::GetFloat(const std::string& name) const {
  auto it = values_.find(name);
  if (it != values_.end()) return it->second;
  const AnimatorParameter* parameter = Declared(name);
  return parameter ? parameter->defaultValue : 0;
}
int Animator::GetInteger(const std::string& name) const { return static_cast<int>(std::lround(GetFloat(name))); }
bool Animator::GetBool(const std::string& name) const { return GetFloat(name) != 0; }

void Animator::Play(const std::string& state, float normalizedTime) {
  const AnimatorState* found = controller ? controller->FindState(state) : nullptr;
  if (!found) {
    Log::Warning("Animator on '{}': no state '{}'", object().name(), state);
    return;
  }
  // A state without a clip counts as 1 long, so the time is then plain seconds; 0.5 of a 4 second
  // clip starts at 2.
  float length = found->clip ? found->clip->length : 1;
  Enter(state, normalizedTime * length, 0);
}

void Animator::CrossFade(const std::string& state, float seconds) {
  if (!controller || !controller->FindState(state)) {
    Log::Warning("Animator on '{}': no state '{}'", object().name(), state);
    return;
  }
  Enter(state, 0, seconds);
}

// Not wrapped for loops: 5 seconds into a 2 second clip gives 2.5, so an exit time of 0.9 stays
// passed after the first round.
float Animator::normalizedTime() const {
  if (!current_.state || !current_.state->clip || current_.state->clip->length <= 0) return 0;
  return current_.time / current_.state->clip->length;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  float value = GetFloat(condition.parameter);
  switch (condition.mode) {
    case AnimatorCondition::Mode::If: return value != 0;
    case AnimatorCondition::Mode::IfNot: return value == 0;
    case AnimatorCondition::Mode::Greater: return value > condition.threshold;
    case AnimatorCondition::Mode::Less: return value < condition.threshold;
    case AnimatorCondition::Mode::Equals: return value == condition.threshold;
    case AnimatorCondition::Mode::NotEqual: return value != condition.threshold;
  }
  return false;
}

void Animator::TakeTransitions() {
  if (!controller) return;
  for (const auto& transition : controller->transitions) {
    // An empty from means any state but the target, which would otherwise be entered anew whenever
    // the conditions held.
    const bool fromHere = transition.from.empty() ? transition.to != current_.name : transition.from == current_.name;
    if (!fromHere) continue;
    if (transition.hasExitTime && normalizedTime() < transition.exitTime) continue;
    bool holds = true;
    for (const auto& condition : transition.conditions) holds = holds && Holds(condition);
    if (!holds) continue;
    // Triggers are used up only by the transition that is taken; one whose conditions fail leaves
    // them set.
    for (const auto& condition : transition.conditions) {
      const AnimatorParameter* parameter = Declared(condition.parameter);
      if (parameter && parameter->type == AnimatorParameterType::Trigger) values_[condition.parameter] = 0;
    }
    Enter(transition.to, 0, transition.duration);
    // The order of the list is the priority, as the first transition that fits ends the search.
    return;
  }
}

void Animator::Enter(const std::string& state, float seconds, float fade) {
  previous_ = current_;
  current_ = {state, controller ? controller->FindState(state) : nullptr, seconds};
  fade_ = 0;
  // The first state has nothing to fade from.
  fadeDuration_ = previous_.state ? fade : 0;
  const AnimationClip* before = previous_.state ? previous_.state->clip.get() : nullptr;
  const AnimationClip* now = current_.state ? current_.state->clip.get() : nullptr;
  if (before && fadeDuration_ <= 0) {
    // Without a fade, what only the old state moved goes straight back to rest.
    for (const auto& track : before->tracks) {
      if (Matching(now, track)) continue;
      SceneObject* target = Find(track.path);
      if (!target) continue;
      Rest& rest = RestOf(*target, track.property);
      Transform& t = target->transform();
      if (track.property == AnimationTrack::Property::Rotation) t.SetLocalRotation(rest.rotation);
      if (track.property == AnimationTrack::Property::Position) t.SetLocalPosition(rest.value);
      if (track.property == AnimationTrack::Property::Scale) t.SetLocalScale(rest.value);
    }
  }
  // Raised last, so a handler that calls Play already finds the new state in place.
  stateEntered.Raise(state);
}

void Animator::Advance(float seconds) {
  if (!controller || !current_.state) return;
  seconds *= speed;
  // Transitions come first, so exit times are tested against the time before this advance, and a
  // state just entered still moves on by this frame. The fade runs at the animator's speed, not at
  // the state's.
  TakeTransitions();
  current_.time += seconds * current_.state->speed;
  if (previous_.state) previous_.time += seconds * previous_.state->speed;
  fade_ += seconds;
  Pose();
}

SceneObject* Animator::Find(const std::string& path) {
  if (path.empty()) return &object();
  auto& cached = paths_[path];
  // An empty entry is searched for again on every call, so an object that appears later is still
  // found.
  if (!cached) {
    Transform* found = transform().Find(path);
    cached = found ? &found->object() : nullptr;
  }
  return cached.Get();
}

// Must first be called before a clip writes to the target, as the values found then are kept as
// the rest pose.
Animator::Rest& Animator::RestOf(SceneObject& target, AnimationTrack::Property property) {
  for (Rest& rest : rest_) {
    if (rest.object.Get() == &target && rest.property == property) return rest;
  }
  const Transform& t = target.transform();
  Vec3 value = property == AnimationTrack::Property::Position ? t.localPosition()
               : property == AnimationTrack::Property::Scale  ? t.localScale()
                                                              : Vec3(0);
  rest_.push_back({&target, property, value, t.localRotation()});
  return rest_.back();
}

void Animator::Pose() {
  const float weight = fadeDuration_ > 0 ? Clamp01(fade_ / fadeDuration_) : 1.0f;
  const AnimationClip* now = current_.state ? current_.state->clip.get() : nullptr;
  const AnimationClip* before = weight < 1 && previous_.state ? previous_.state->clip.get() : nullptr;
  // A missing side falls back to the rest pose. Going from 4 to 10 at a weight of 0.25 gives 5.5.
  auto apply = [&](const AnimationTrack& track, const AnimationTrack* from, float fromTime, const AnimationTrack* to,
                   float toTime, float w) {
    SceneObject* target = Find(track.path);
    if (!target) return;
    Rest& rest = RestOf(*target, track.property);
    Transform& t = target->transform();
    if (track.property == AnimationTrack::Property::Rotation) {
      Quat a = from ? Euler(from->Evaluate(fromTime)) : rest.rotation;
      Quat b = to ? Euler(to->Evaluate(toTime)) : rest.rotation;
      t.SetLocalRotation(Slerp(a, b, w));
      return;
    }
    Vec3 a = from ? from->Evaluate(fromTime) : rest.value;
    Vec3 b = to ? to->Evaluate(toTime) : rest.value;
    Vec3 value = glm::mix(a, b, w);
    if (track.property == AnimationTrack::Property::Position) {
      t.SetLocalPosition(value);
    } else {
      t.SetLocalScale(value);
    }
  };
  const float nowTime = now ? ClipTime(*now, current_.time) : 0;
  const float beforeTime = before ? ClipTime(*before, previous_.time) : 0;
  if (now) {
    // With no clip to blend from, the weight is 1 and the track's own value is written in full.
    for (const auto& track : now->tracks)
      apply(track, before ? Matching(before, track) : nullptr, beforeTime, &track, nowTime, before ? weight : 1);
  }
  if (before) {
    for (const auto& track : before->tracks) {
      if (!Matching(now, track)) apply(track, &track, beforeTime, nullptr, 0, weight);
    }
  }
}

}  // namespace eng
