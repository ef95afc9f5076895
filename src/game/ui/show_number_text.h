#pragma once

#include <string>

#include "engine/scene/component.h"

namespace eng::ui {
class Label;
}

namespace game {

/// A whole number between a prefix and a suffix, abbreviated like money ("x1.5K pts").
class ShowIntTextUi : public eng::Component {
 public:
  std::string prefix, suffix;
  eng::Ref<eng::ui::Label> _text;

  void Show(int n);
};

/// A real number with one decimal between a prefix and a suffix ("-0.4 s").
class ShowFloatTextUi : public eng::Component {
 public:
  std::string prefix, suffix;
  eng::Ref<eng::ui::Label> _text;

  void Show(float x);
};

}  // namespace game
