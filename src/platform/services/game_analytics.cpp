/*
 * Records analytics events as JSON lines in a local file. `Initialize` opens the file and must
 * come first, because every event method builds a line and passes it to `Send`, which drops it
 * silently until then. The flag and the file live in the current engine's state, so they last as
 * long as that engine does.
 */
#include "platform/services/game_analytics.h"

#include <memory>

#include "engine/engine.h"

namespace plat {
namespace {

// 524,288 bytes, handed to the file as its size limit.
constexpr std::uintmax_t kMaxBytes = 512 * 1024;

struct GameAnalyticsState {
  bool initialized = false;
  std::unique_ptr<JsonLinesFile> file;
};

GameAnalyticsState& State() { return eng::Engine::Current().State<GameAnalyticsState>(); }

// Null becomes an empty object, so lines that carry "fields" have an object there in either case.
nlohmann::json Fields(const GAFields* fields) { return fields ? nlohmann::json(*fields) : nlohmann::json::object(); }

}  // namespace

void GameAnalytics::OnCreate() { engine().scenes().KeepAcrossLoads(object()); }

void GameAnalytics::Initialize() {
  auto& state = State();
  if (state.initialized) return;
  // A second call returns above, so "start" is written once per engine. The flag and the file must
  // both be set before that `Send`, or the line would be dropped.
  state.initialized = true;
  const auto& dataDir = eng::Engine::Current().config().dataDir;
  state.file = std::make_unique<JsonLinesFile>(
      dataDir.empty() ? std::filesystem::path() : dataDir / "services" / "game_analytics.jsonl", kMaxBytes);
  Send({{"event", "start"}});
}

bool GameAnalytics::IsInitialized() { return State().initialized; }

void GameAnalytics::Send(const nlohmann::json& line) {
  auto& state = State();
  if (!state.initialized || !state.file) return;
  state.file->Append(line);
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02, const std::string& progression03,
                                        std::optional<int> score, const GAFields* fields) {
  // The status is stored as its number, so renumbering the enum would change the meaning of lines
  // already written.
  nlohmann::json line{{"event", "progression"},         {"status", static_cast<int>(status)},
                      {"progression01", progression01}, {"progression02", progression02},
                      {"progression03", progression03}, {"fields", Fields(fields)}};
  // Left out when absent, which keeps a score of 0 distinct from no score.
  if (score) line["score"] = *score;
  Send(line);
}

void GameAnalytics::NewDesignEvent(const std::string& eventName, std::optional<float> eventValue) {
  nlohmann::json line{{"event", "design"}, {"name", eventName}};
  if (eventValue) line["value"] = *eventValue;
  Send(line);
}

void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                               const std::string& placement, std::optional<GAAdError> noAdReason,
                               std::optional<long long> duration, const GAFields* fields) {
  nlohmann::json line{{"event", "ad"},
                      {"action", static_cast<int>(action)},
                      {"type", static_cast<int>(type)},
                      {"sdkName", sdkName},
                      {"placement", placement},
                      {"fields", Fields(fields)}};
  // A reason takes precedence: given both a reason and a duration of 30, only "noAdReason" is
  // written. With neither, both keys are missing.
  if (noAdReason) {
    line["noAdReason"] = static_cast<int>(*noAdReason);
  } else if (duration) {
    line["duration"] = *duration;
  }
  Send(line);
}

void GameAnalytics::NewErrorEvent(GAErrorSeverity severity, const std::string& message, const GAFields* fields) {
  // The severity is written as a number, like the other enums.
  Send(
      {{"event", "error"}, {"severity", static_cast<int>(severity)}, {"message", message}, {"fields", Fields(fields)}});
}

}  // namespace plat
