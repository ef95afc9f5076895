#pragma once

#include "engine/scene/component.h"

namespace eng {
class ScaleFeedback;
namespace ui {
class Label;
}
}  // namespace eng

namespace game {

/// The floating "+gold" text: it shows the count and pops.
class TNTextAddGold : public eng::Component {
 public:
  // Set by content.
  eng::Ref<eng::ui::Label> _textGold;
  eng::Ref<eng::ScaleFeedback> _feedbacks;

  void Init(int count);
};

}  // namespace game
