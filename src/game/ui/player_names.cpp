/*
 * Keeps the nickname both in memory and in the save, and picks random names and flags from the
 * content's lists.
 */
#include "game/ui/player_names.h"

#include "core/collections/extension_list.h"
#include "engine/engine.h"
#include "engine/storage/save_data.h"

namespace game {

void PlayerNames::PlayerName(const std::string& name) {
  _playerName = name;
  eng::engine().Get<eng::SaveData>().SetString(kNickKey, name);
}

void PlayerNames::LoadRandomNickName() {
  auto& save = eng::engine().Get<eng::SaveData>();
  // Goes through the setter, so a first run writes the default to the save as well.
  PlayerName(save.HasKey(kNickKey) ? save.GetString(kNickKey, "Player") : "Player");
}

const std::string& PlayerNames::RandomName() const { return core::ExtensionList::GetRandomItem(namesPlayer); }

const eng::ui::Sprite& PlayerNames::RandomFlag() const { return core::ExtensionList::GetRandomItem(flags); }

}  // namespace game
