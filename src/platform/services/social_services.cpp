/*
 * Records social-network and attribution events as JSON lines in two files, through static calls
 * that share one SocialState held by the engine. Init writes its line at once, but application
 * events are dropped until Complete has set the flag a frame later. InitSdk and SetIsDebug store
 * what StartSdk then writes.
 */
#include "platform/services/social_services.h"

#include <memory>

#include "engine/async/waits.h"
#include "engine/engine.h"
#include "platform/services/json_lines_file.h"

namespace plat {
namespace {

constexpr std::uintmax_t kMaxBytes = 256 * 1024;

struct SocialState {
  bool initialized = false;
  std::unique_ptr<JsonLinesFile> social;
  std::unique_ptr<JsonLinesFile> attribution;
  bool debug = false;
  // Records only whether a developer key was given; the key itself is not kept.
  bool hasKey = false;
  std::string appId;
  std::vector<std::function<void()>> requestHandlers;
};

SocialState& State() { return eng::Engine::Current().State<SocialState>(); }

JsonLinesFile& File(std::unique_ptr<JsonLinesFile>& file, const char* name) {
  // The file object is made on first use. With no data folder its path is empty, and JsonLinesFile
  // then writes nothing.
  if (!file) {
    const auto& dataDir = eng::Engine::Current().config().dataDir;
    file = std::make_unique<JsonLinesFile>(dataDir.empty() ? std::filesystem::path() : dataDir / "services" / name,
                                           kMaxBytes);
  }
  return *file;
}

}  // namespace

void SocialNetwork::Init(const std::string& locale, const std::function<void(bool)>& onHideUnity,
                         std::function<void()> onInitComplete) {
  (void)onHideUnity;
  File(State().social, "social.jsonl").Append({{"event", "init"}, {"locale", locale}});
  Complete(std::move(onInitComplete));
}

eng::Task<> SocialNetwork::Complete(std::function<void()> onInitComplete) {
  co_await eng::NextFrame();
  // Set before the callback runs, so the callback can already log events.
  State().initialized = true;
  if (onInitComplete) onInitComplete();
}

bool SocialNetwork::IsInitialized() { return State().initialized; }

void SocialNetwork::ActivateApp() {
  if (!IsInitialized()) return;
  File(State().social, "social.jsonl").Append({{"event", "activate"}});
}

void SocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const nlohmann::ordered_json& parameters) {
  // Events that come too early are dropped, not queued.
  if (!IsInitialized()) return;
  nlohmann::ordered_json line{{"event", "app_event"}, {"name", name}, {"parameters", parameters}};
  // The key is added only when a value was given, so a missing value differs from 0.
  if (valueToSum) line["value"] = *valueToSum;
  File(State().social, "social.jsonl").AppendInOrder(line);
}

void Attribution::SetIsDebug(bool isDebug) { State().debug = isDebug; }

void Attribution::InitSdk(const std::string& devKey, const std::string& appId, eng::Component* callbackObject) {
  (void)callbackObject;
  auto& state = State();
  state.hasKey = !devKey.empty();
  state.appId = appId;
}

void Attribution::StartSdk() {
  auto& state = State();
  // The line shows the state at this moment: before InitSdk it would carry an empty appId and a
  // false devKeyGiven.
  File(state.attribution, "attribution.jsonl")
      .Append({{"event", "start"}, {"appId", state.appId}, {"devKeyGiven", state.hasKey}, {"debug", state.debug}});
}

void Attribution::AFLog(const std::string& methodName, const std::string& message) {
  File(State().attribution, "attribution.jsonl")
      .Append({{"event", "log"}, {"method", methodName}, {"message", message}});
}

void Attribution::OnRequestResponse(std::function<void()> handler) {
  State().requestHandlers.push_back(std::move(handler));
}
void Attribution::OnInAppResponse(std::function<void()> handler) {
  State().requestHandlers.push_back(std::move(handler));
}

}  // namespace plat
