/*
 * Awaits each packet in list order while passing on its progress texts, then raises
 * allPacketLoaded after a last delay; an empty list goes straight to the end.
 */
#include "core/splash/quib_packet_loader.h"

#include "core/base/quib_log.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace core {

void QuibPacketLoader::LoadPacket() {
  eng::Log::Info("Start Loaded Pack");
  Loader();
}

void QuibPacketLoader::Loader() {
  UpdateState("Проверка обновлений...");
  Run();
}

void QuibPacketLoader::UpdateState(const std::string& state) const { handleGlobalProgressState.Invoke(state); }

eng::Task<> QuibPacketLoader::Run() {
  co_await eng::Seconds{delaySeconds()};
  if (packets.empty()) {
    UpdateState("Актуальная версия клиента!");
    UserFeedback();
    co_await eng::Seconds{delaySeconds()};
    allPacketLoaded.Raise();
    co_return;
  }
  for (auto& packet : packets) {
    packet->handleProgress.AddListener(*this, [this](const std::string& text) { UpdateState(text); });
    co_await packet->Load();
    // Without this, a second run would add another listener and pass each text on twice.
    packet->handleProgress.RemoveEveryListener();
  }
  // Not awaited: it waits the same delay as the lines below, so the pulse falls close to
  // allPacketLoaded.
  FeedbackLater();
  UpdateState("Загрузка завершена!");
  co_await eng::Seconds{delaySeconds()};
  allPacketLoaded.Raise();
}

eng::Task<> QuibPacketLoader::FeedbackLater() {
  co_await eng::Seconds{delaySeconds()};
  UserFeedback();
}

void QuibPacketLoader::UserFeedback() const {
  if (!enabledFeedback) return;
  // A pulse that throws is only logged, so it cannot keep Run from raising allPacketLoaded.
  try {
    if (auto* haptics = eng::engine().Find<eng::Haptics>()) haptics->Play(hapticTypes);
  } catch (...) {
    QuibLog::LogException(std::current_exception());
  }
}

}  // namespace core
