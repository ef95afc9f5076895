/*
 * Runs a chest's countdown and keeps its view in step. A new time is stored in the chest and then
 * written to the view, while a click on the view goes back to the chest, which removes the view's
 * object once the time is up. SetTargetUI and InitUI each set one direction of the link, and a
 * click needs both.
 */
#include "packages/inventory/quib_chest.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "engine/engine.h"

namespace pkg {

std::string QuibChest::FormatTimeSpan(double seconds) {
  // Whole ticks of 100 ns, as a time span counts them.
  std::int64_t ticks = static_cast<std::int64_t>(seconds * 10'000'000.0);
  const bool negative = ticks < 0;
  if (negative) ticks = -ticks;
  const std::int64_t totalSeconds = ticks / 10'000'000;
  const std::int64_t fraction = ticks % 10'000'000;
  const std::int64_t days = totalSeconds / 86400;
  // 93784.5 seconds read "1.02:03:04.5000000"; the day part and the fraction are left out when
  // they are zero.
  return fmt::format("{}{}{:02}:{:02}:{:02}{}", negative ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                     totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60,
                     fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

void QuibChest::SetTimeSecondOpening(float seconds) {
  // Must come before the text is chosen, because IsOutTime reads this field.
  timeSecondOpening = seconds;
  if (!currentUiElement) return;
  currentUiElement->SetTimer(IsOutTime() ? std::string("Open") : FormatTimeSpan(seconds));
}

void QuibChest::Use() {
  if (IsOutTime() && currentUiElement) eng::Destroy(currentUiElement->object());
}

std::shared_ptr<QuibChest> QuibChest::Clone() const {
  auto copy = std::make_shared<QuibChest>();
  copy->name = name;
  copy->icons = icons;
  copy->timeSecondOpening = timeSecondOpening;
  return copy;
}

void QuibChestUI::InitUI(const std::shared_ptr<QuibChest>& chest) {
  if (icons) icons->sprite = chest->icons;
  currentChest = chest;
}

void QuibChestUI::SetTimer(const std::string& text) {
  if (timer) timer->SetText(text);
}

void QuibChestUI::Click() {
  if (currentChest) currentChest->Use();
}

}  // namespace pkg
