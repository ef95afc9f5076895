#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/texture.h"

namespace pkg {

class QuibChestUI;

/// A chest that opens after a countdown. Its view shows the time left, then "Open"; a click on
/// an open chest removes the view.
class QuibChest : public eng::DataAsset {
 public:
  eng::ui::Sprite icons;
  eng::Ref<QuibChestUI> currentUiElement;

  float TimeSecondOpening() const { return timeSecondOpening; }
  /// Stores the seconds left and writes them on the view, as "00:00:10" or "Open" at 0 or below.
  void SetTimeSecondOpening(float seconds);
  /// Removes the view once the chest is open; nothing before.
  void Use();
  void SetTargetUI(QuibChestUI& view) { currentUiElement = view; }
  /// One second of the countdown.
  void Tick() { SetTimeSecondOpening(timeSecondOpening - 1); }
  /// A new chest with this one's icon and time, without a view.
  std::shared_ptr<QuibChest> Clone() const;

  /// The seconds as days, hours, minutes and seconds: "[d.]hh:mm:ss[.fffffff]".
  static std::string FormatTimeSpan(double seconds);

  float timeSecondOpening = 10;

 private:
  bool IsOutTime() const { return timeSecondOpening <= 0; }
};

/// The view of one chest.
class QuibChestUI : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> icons;
  eng::Ref<eng::ui::Label> timer;
  std::shared_ptr<QuibChest> currentChest;

  void InitUI(const std::shared_ptr<QuibChest>& chest);
  void SetTimer(const std::string& text);
  /// For a button.
  void Click();
};

}  // namespace pkg
