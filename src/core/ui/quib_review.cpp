#include "core/ui/quib_review.h"

#include <fmt/format.h>

#include "core/ui/quib_ui_manager.h"
#include "engine/engine.h"
#include "platform/services/services.h"

namespace core {

void QuibReview::ShowReview() {
  if (auto* manager = QuibUiManager::Instance()) manager->InitWindowFindByName("Review");
}

void QuibReview::ResultRating(int rating) {
  if (rating >= 1 && rating <= 3) {
    OpenWebsite(std::string(URLFeedback));
  } else if (rating == 4 || rating == 5) {
    OpenStore();
  }
}

void QuibReview::OpenStore() {
  auto& engine = eng::engine();
  switch (engine.config().platform) {
    case eng::PlatformKind::Android: OpenWebsite("market://details?id=" + engine.config().identifier); break;
    case eng::PlatformKind::IPhone:
      OpenWebsite(fmt::format("itms-apps://{}/app/id{}?action=write-review", kStoreHost, AppleID));
      break;
    default: break;
  }
}

void QuibReview::OpenWebsite(const std::string& link) { plat::Services::Current().linkOpener().Open(link); }

}  // namespace core
