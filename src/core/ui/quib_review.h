#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/resources.h"

namespace core {

/// The review prompt's own links, "QuibReviewSettings" among the resources: where low ratings
/// send the player, and the application's id in the iPhone store.
class QuibReviewSettings : public eng::DataAsset {
 public:
  static constexpr const char* kResourceName = "QuibReviewSettings";
  /// Reads the file; throws `AssetError` naming the key when a value does not fit.
  static std::shared_ptr<QuibReviewSettings> LoadFromFile(const std::filesystem::path& file);

  std::string URLFeedback;
  std::string AppleID;
};

/// The rate-the-app prompt: low ratings go to the feedback link, high ones to the store page.
class QuibReview {
 public:
  static constexpr std::string_view URLMerch = "";
  static constexpr std::string_view URLWebsite = "";
  /// The host of the store's write-review link; a studio sets its own with its store id.
  static constexpr std::string_view kStoreHost = "apps.example.com";

  static void ShowReview();
  /// 1 to 3 opens the feedback link, 4 or 5 the store page, anything else nothing.
  static void ResultRating(int rating);
  static void OpenStore();
  static void OpenWebsite(const std::string& link);
};

}  // namespace core
