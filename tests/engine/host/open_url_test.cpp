/*
 * Checks which addresses the engine agrees to hand to the system and what it logs when it
 * declines. CheckUrl sorts a text into an allowed scheme or Refused without opening anything.
 * OpenUrl is tried only with addresses it must turn down on a desktop, so the test does not launch
 * a browser.
 */
#include "engine/host/open_url.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace {

using eng::UrlScheme;

TEST(OpenUrl, OnlyWebAndStoreAddressesPassTheCheck) {
  struct Case {
    const char* text;
    UrlScheme scheme;
  };
  for (auto [text, scheme] : {
           Case{"https://example.com/privacy", UrlScheme::Https},
           Case{"http://example.com", UrlScheme::Http},
           Case{"HTTPS://EXAMPLE.COM", UrlScheme::Https},
           Case{"market://details?id=com.quib.arena", UrlScheme::Market},
           Case{"itms-apps://apps.example.com/app/id?action=write-review", UrlScheme::ItmsApps},
           Case{"", UrlScheme::Refused},
           Case{" https://example.com", UrlScheme::Refused},
           Case{"https://example.com ", UrlScheme::Refused},
           Case{"https://exa mple.com", UrlScheme::Refused},
           Case{"https://example.com\n--help", UrlScheme::Refused},
           Case{"\thttps://example.com", UrlScheme::Refused},
           Case{"javascript:alert(1)", UrlScheme::Refused},
           Case{"javascript://example.com/%0aalert(1)", UrlScheme::Refused},
           Case{"file:///etc/passwd", UrlScheme::Refused},
           Case{"data:text/html,hi", UrlScheme::Refused},
           Case{"mailto:someone@example.com", UrlScheme::Refused},
           Case{"ftp://example.com", UrlScheme::Refused},
           Case{"httpx://example.com", UrlScheme::Refused},
           Case{"http:/x", UrlScheme::Refused},
           Case{"http:x", UrlScheme::Refused},
           Case{"http://", UrlScheme::Refused},
           Case{"http:///etc/passwd", UrlScheme::Refused},
           Case{"https://?q=1", UrlScheme::Refused},
           Case{"-https://example.com", UrlScheme::Refused},
           Case{"example.com", UrlScheme::Refused},
       }) {
    // The quotes make leading and trailing blanks visible in a failure message.
    EXPECT_EQ(eng::CheckUrl(text), scheme) << '"' << text << '"';
  }
}

TEST(OpenUrl, RefusesWithAWarningAndHasNoStoreOnDesktop) {
  eng::Engine engine({.platform = eng::PlatformKind::Desktop});
  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  // Added after the engine is built, so its startup messages are not collected. The sink keeps
  // lines of every level, which lets the count below prove that each call logs exactly one.
  int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  EXPECT_FALSE(eng::OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(eng::OpenUrl("market://details?id=com.quib.arena"));
  EXPECT_FALSE(eng::OpenUrl("itms-apps://apps.example.com/app/id"));
  eng::Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 3u);
  // A forbidden scheme earns a warning. The store addresses pass the check and fail only because a
  // desktop has no store, which is merely information.
  EXPECT_EQ(lines[0].first, eng::LogLevel::Warning);
  EXPECT_EQ(lines[1].first, eng::LogLevel::Info);
  EXPECT_EQ(lines[2].first, eng::LogLevel::Info);
}

}  // namespace
