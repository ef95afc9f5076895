/*
 * Restores saved on/off settings at start and writes every change back. Both paths go through
 * State, so restoring a value also notifies whatever is wired to it.
 */
#include "core/ui/quib_user_settings.h"

#include "core/startup/quib_loader.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/save_data.h"

namespace core {

// With nothing saved, the field's initial false is replaced by true, and that true is written to
// the save data.
void QuibUserGameSetup::InitSetup() { State(eng::engine().Get<eng::SaveData>().GetBool(Id, true)); }

// The event comes last, so a listener that reads the state or the save data finds the new value.
void QuibUserGameSetup::State(bool value) {
  state = value;
  eng::engine().Get<eng::SaveData>().SetBool(Id, value);
  eng::Log::Info("{} set state {}", Name, value ? "True" : "False");
  StateChange.Invoke(value);
}

void QuibUsesGameSettings::RegisterAtStartup() {
  QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Add([] {
    InstantiateSingleton(true);
    eng::Log::Info("Init user settings");
  });
}

void QuibUsesGameSettings::OnStart() {
  QuibSingleton::OnStart();
  gameSettingsSo = engine().resources().Load<QuibUserGameSettingsSo>("QuibUserGameSettings");
  if (!gameSettingsSo) {
    eng::Log::Info("QuibUsesGameSettings:QuibUserSettings Not Loaded == null");
    return;
  }
  InitSetup();
}

void QuibUsesGameSettings::InitSetup() {
  if (!gameSettingsSo) return;
  for (auto& setup : gameSettingsSo->setups) {
    if (setup) setup->InitSetup();
  }
}

}  // namespace core
