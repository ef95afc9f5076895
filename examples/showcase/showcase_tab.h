#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text/label.h"

namespace showcase {

/// The look of a tab of the page strip: its page's glyph, gold while it is the selected tab.
class ShowcaseTab : public eng::Component {
 public:
  /// The tab knows its page by now: the navigation sets it up as it builds the tab.
  void OnStart() override;
  void OnLateFrame() override;

  eng::Ref<eng::ui::Label> glyph;
};

}  // namespace showcase
