/*
 * Compares each star's index with the count, then reports the count as the rating, including the
 * zero sent on enabling.
 */
#include "core/ui/quib_ui_window_review.h"

#include "core/ui/quib_review.h"

namespace core {

void QuibUiWindowReview::ShowEnabledStar(int count) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->sprite = static_cast<int>(i) < count ? starEnabled : starDisable;
  }
  QuibReview::ResultRating(count);
}

}  // namespace core
