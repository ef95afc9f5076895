#pragma once

#include <string>
#include <string_view>

namespace core {

/// The rate-the-app prompt: low ratings go to the feedback link, high ones to the store page.
class QuibReview {
 public:
  static constexpr std::string_view URLMerch = "";
  static constexpr std::string_view URLWebsite = "";
  static constexpr std::string_view AppleID = "";
  static constexpr std::string_view URLFeedback = "";
  /// The host of the store's write-review link; a studio sets its own with its store id.
  static constexpr std::string_view kStoreHost = "apps.example.com";

  static void ShowReview();
  /// 1 to 3 opens the feedback link, 4 or 5 the store page, anything else nothing.
  static void ResultRating(int rating);
  static void OpenStore();
  static void OpenWebsite(const std::string& link);
};

}  // namespace core
