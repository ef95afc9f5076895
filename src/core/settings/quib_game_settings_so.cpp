/*
 * Fills a settings object from a JSON file and pairs each kind of link with its remote key.
 * Loading starts from a default-made object and lets `JsonAssetReader` override field by field, so
 * the defaults in the header are the only ones. `QuibGameSettingsCloud::GetUrl` takes the pairs
 * and looks for a remote value before using the link.
 */
#include "core/settings/quib_game_settings_so.h"

#include "core/settings/json_asset_reader.h"

namespace core {

std::pair<std::string, std::string> QuibGameSettingsSo::GetUrl(UrlType urlType) const {
  switch (urlType) {
    case UrlType::UpdateAndroid: return {urlRemoteKeyUpdateAndroid, urlUpdateAndroid};
    case UrlType::UpdateIos: return {urlRemoteKeyUpdateIos, urlUpdateIos};
    case UrlType::Merch: return {urlRemoteKeyMerch, urlMerch};
    case UrlType::YouTube: return {urlRemoteKeyYoutube, urlYoutube};
    case UrlType::Discord: return {urlRemoteKeyDiscord, urlDiscord};
    case UrlType::TicTok: return {urlRemoteKeyTikTok, urlTikTok};
    case UrlType::Instagram: return {urlRemoteKeyInstagram, urlInstagram};
    // The site shares the return below with values outside the enumeration. There is no default
    // label, so a compiler can warn when a new kind is added without a case.
    case UrlType::Site: break;
  }
  return {urlRemoteKeySite, urlSite};
}

// A new field has to be read here as well: until then, a file that holds its key is rejected by
// `Finish`. Errors leave as exceptions, so a caller never receives a half-filled object.
std::shared_ptr<QuibGameSettingsSo> QuibGameSettingsSo::LoadFromFile(const std::filesystem::path& file) {
  JsonAssetReader in(file);
  auto so = std::make_shared<QuibGameSettingsSo>();
  // Set by the code, not read: a "name" key in the file counts as unknown.
  so->name = "QuibGameSettings";
  so->gameScenes = in.Strings("gameScenes", so->gameScenes);
  // The default colour has alpha 0, but a "#rrggbb" in the file gives alpha 1.
  so->splashScreenColor = in.Color("splashScreenColor", so->splashScreenColor);
  // The field's present value serves as the fallback, so an absent key leaves it alone.
  // `debugConsoleInDebug`, for instance, stays true unless the file says false.
  auto flag = [&](bool& field, std::string_view key) { field = in.Bool(key, field); };
  auto text = [&](std::string& field, std::string_view key) { field = in.String(key, field); };
  flag(so->adEnabled, "adEnabled");
  flag(so->isUDPAndroid, "isUDPAndroid");
  flag(so->debugConsoleInRelease, "debugConsoleInRelease");
  flag(so->debugConsoleInDebug, "debugConsoleInDebug");
  // Templates are looked up during the read, whatever the switches say: a name that is not among
  // the resources fails the whole load even if its console is off.
  so->debugConsolePrefab = in.Template("debugConsolePrefab");
  flag(so->fpsConsoleInRelease, "fpsConsoleInRelease");
  flag(so->fpsConsoleInDebug, "fpsConsoleInDebug");
  so->fpsConsolePrefab = in.Template("fpsConsolePrefab");
  flag(so->quibAnalyticsEnabled, "quibAnalyticsEnabled");
  so->quibAnalyticsPrefab = in.Template("quibAnalyticsPrefab");
  flag(so->facebookEnabled, "facebookEnabled");
  flag(so->facebookInEditorEnabled, "facebookInEditorEnabled");
  flag(so->gameAnalyticsEnabled, "gameAnalyticsEnabled");
  flag(so->gameAnalyticsInEditorEnabled, "gameAnalyticsInEditorEnabled");
  so->gameAnalyticsPrefab = in.Template("gameAnalyticsPrefab");
  flag(so->mirtleAnalyticsEnabled, "mirtleAnalyticsEnabled");
  flag(so->mirtleAnalyticsInEditorEnabled, "mirtleAnalyticsInEditorEnabled");
  flag(so->adjustEnabled, "adjustEnabled");
  flag(so->adjustEnabledInEditor, "adjustEnabledInEditor");
  so->adjustPrefab = in.Template("adjustPrefab");
  // For texts only the kind is checked. An empty one counts as present and replaces the default.
  text(so->adjustIOSToken, "adjustIOSToken");
  text(so->adjustAndroidToken, "adjustAndroidToken");
  flag(so->appsFlayerEnabled, "appsFlayerEnabled");
  flag(so->appsFlayerEnabledInEditor, "appsFlayerEnabledInEditor");
  text(so->appsFlayerDevKey, "appsFlayerDevKey");
  text(so->appsFlayerAppID, "appsFlayerAppID");
  text(so->appsFlayerUWPAppID, "appsFlayerUWPAppID");
  flag(so->yandexMetricaEnabled, "yandexMetricaEnabled");
  flag(so->yandexMetricaInEditor, "yandexMetricaInEditor");
  text(so->yandexMetricaApiKey, "yandexMetricaApiKey");
  flag(so->flurryEnabled, "flurryEnabled");
  flag(so->flurryEnabledInEditor, "flurryEnabledInEditor");
  text(so->flurryIosApiKey, "flurryIosApiKey");
  text(so->flurryAndroidApiKey, "flurryAndroidApiKey");
  text(so->urlSite, "urlSite");
  text(so->urlRemoteKeySite, "urlRemoteKeySite");
  text(so->urlUpdateAndroid, "urlUpdateAndroid");
  text(so->urlRemoteKeyUpdateAndroid, "urlRemoteKeyUpdateAndroid");
  text(so->urlUpdateIos, "urlUpdateIos");
  text(so->urlRemoteKeyUpdateIos, "urlRemoteKeyUpdateIos");
  text(so->urlMerch, "urlMerch");
  text(so->urlRemoteKeyMerch, "urlRemoteKeyMerch");
  text(so->urlYoutube, "urlYoutube");
  text(so->urlRemoteKeyYoutube, "urlRemoteKeyYoutube");
  text(so->urlDiscord, "urlDiscord");
  text(so->urlRemoteKeyDiscord, "urlRemoteKeyDiscord");
  text(so->urlTikTok, "urlTikTok");
  text(so->urlRemoteKeyTikTok, "urlRemoteKeyTikTok");
  text(so->urlInstagram, "urlInstagram");
  text(so->urlRemoteKeyInstagram, "urlRemoteKeyInstagram");
  // Written without a closing dot, since `QuibGameSettingsCloud::Prefix` adds it.
  text(so->gameprefix, "gameprefix");
  text(so->remoteConfigUrl, "remoteConfigUrl");
  // Must stay after the last read, or keys read later would be reported as unknown.
  in.Finish();
  return so;
}

}  // namespace core
