#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace core {

/// The framework's settings asset, "QuibGameSettings" among the resources: the game scenes,
/// the splash colour, the consoles, the analytics switches and service identifiers, the links
/// with their remote keys, and the prefix of the version keys. Several fields are carried for
/// services that this framework does not start. Defaults are those of a newly made asset.
class QuibGameSettingsSo : public eng::DataAsset {
 public:
  static constexpr std::string_view SplashScreenSceneName = "[Quib]SplashScreen";
  static constexpr std::string_view kDefaultUrl = "https://example.com";

  enum class UrlType { Site = 0, UpdateAndroid, UpdateIos, Merch, YouTube, Discord, TicTok, Instagram };

  /// The remote key and the default link of a kind of link; an unknown kind gives the site's.
  std::pair<std::string, std::string> GetUrl(UrlType urlType) const;

  /// Reads and checks a settings file; throws `AssetError` naming the file, key and expectation.
  static std::shared_ptr<QuibGameSettingsSo> LoadFromFile(const std::filesystem::path& file);

  // Scenes and start-up look.
  std::vector<std::string> gameScenes;
  eng::Vec4 splashScreenColor{0, 0, 0, 0};

  // Switches.
  bool adEnabled = false;
  bool isUDPAndroid = false;
  bool debugConsoleInRelease = false;
  bool debugConsoleInDebug = true;
  std::shared_ptr<eng::Template> debugConsolePrefab;
  bool fpsConsoleInRelease = false;
  bool fpsConsoleInDebug = true;
  std::shared_ptr<eng::Template> fpsConsolePrefab;

  // Analytics and services.
  bool quibAnalyticsEnabled = false;
  std::shared_ptr<eng::Template> quibAnalyticsPrefab;
  bool facebookEnabled = false;
  bool facebookInEditorEnabled = false;
  bool gameAnalyticsEnabled = false;
  bool gameAnalyticsInEditorEnabled = false;
  std::shared_ptr<eng::Template> gameAnalyticsPrefab;
  bool mirtleAnalyticsEnabled = false;
  bool mirtleAnalyticsInEditorEnabled = false;
  bool adjustEnabled = false;
  bool adjustEnabledInEditor = false;
  std::shared_ptr<eng::Template> adjustPrefab;
  std::string adjustIOSToken;
  std::string adjustAndroidToken;
  bool appsFlayerEnabled = false;
  bool appsFlayerEnabledInEditor = false;
  std::string appsFlayerDevKey;
  std::string appsFlayerAppID;
  std::string appsFlayerUWPAppID;
  bool yandexMetricaEnabled = false;
  bool yandexMetricaInEditor = false;
  std::string yandexMetricaApiKey;
  bool flurryEnabled = false;
  bool flurryEnabledInEditor = false;
  std::string flurryIosApiKey;
  std::string flurryAndroidApiKey;

  // Links and their remote keys.
  std::string urlSite{kDefaultUrl};
  std::string urlRemoteKeySite = "quib.url.site";
  std::string urlUpdateAndroid{kDefaultUrl};
  std::string urlRemoteKeyUpdateAndroid = "quib.version.android.updateurl";
  std::string urlUpdateIos{kDefaultUrl};
  std::string urlRemoteKeyUpdateIos = "quib.version.ios.updateurl";
  std::string urlMerch{kDefaultUrl};
  std::string urlRemoteKeyMerch = "quib.url.merch";
  std::string urlYoutube{kDefaultUrl};
  std::string urlRemoteKeyYoutube = "quib.url.youtube";
  std::string urlDiscord{kDefaultUrl};
  std::string urlRemoteKeyDiscord = "quib.url.discord";
  std::string urlTikTok{kDefaultUrl};
  std::string urlRemoteKeyTikTok = "quib.url.tiktok";
  std::string urlInstagram{kDefaultUrl};
  std::string urlRemoteKeyInstagram = "quib.url.instagram";

  std::string gameprefix;
  /// Where remote configuration is fetched from (`http`, `https` or `file`); empty for none.
  std::string remoteConfigUrl;
};

}  // namespace core
