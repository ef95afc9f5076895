/*
 * Shows the review window and turns the player's rating into a link. ResultRating picks the
 * feedback link or the store, OpenStore builds the address for the running platform, and both end
 * in OpenWebsite, which hands the text to the platform's link opener.
 */
#include "core/ui/quib_review.h"

#include <fmt/format.h>

#include "core/settings/json_asset_reader.h"
#include "core/ui/quib_ui_manager.h"
#include "engine/engine.h"
#include "platform/services/services.h"

namespace core {
namespace {

/// Without the asset both links are empty, and the opener refuses them with a warning.
std::shared_ptr<QuibReviewSettings> Settings() {
  auto settings = eng::engine().resources().Load<QuibReviewSettings>(QuibReviewSettings::kResourceName);
  return settings ? settings : std::make_shared<QuibReviewSettings>();
}

}  // namespace

// Each key's current value is passed as the fallback, so the empty defaults come from the class
// itself.
std::shared_ptr<QuibReviewSettings> QuibReviewSettings::LoadFromFile(const std::filesystem::path& file) {
  JsonAssetReader in(file);
  auto settings = std::make_shared<QuibReviewSettings>();
  settings->name = kResourceName;
  settings->URLFeedback = in.String("URLFeedback", settings->URLFeedback);
  settings->AppleID = in.String("AppleID", settings->AppleID);
  in.Finish();
  return settings;
}

void QuibReview::ShowReview() {
  if (auto* manager = QuibUiManager::Instance()) manager->InitWindowFindByName("Review");
}

void QuibReview::ResultRating(int rating) {
  if (rating >= 1 && rating <= 3) {
    OpenWebsite(Settings()->URLFeedback);
  } else if (rating == 4 || rating == 5) {
    OpenStore();
  }
}

// Android needs only the application's own identifier, while the iPhone link takes its id from the
// settings: an AppleID of 123 ends the path in "app/id123". Other platforms open nothing.
void QuibReview::OpenStore() {
  auto& engine = eng::engine();
  switch (engine.config().platform) {
    case eng::PlatformKind::Android: OpenWebsite("market://details?id=" + engine.config().identifier); break;
    case eng::PlatformKind::IPhone:
      OpenWebsite(fmt::format("itms-apps://{}/app/id{}?action=write-review", kStoreHost, Settings()->AppleID));
      break;
    default: break;
  }
}

void QuibReview::OpenWebsite(const std::string& link) { plat::Services::Current().linkOpener().Open(link); }

}  // namespace core
