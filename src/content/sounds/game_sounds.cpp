#include "content/sounds/game_sounds.h"

#include "content/game/arena_data.h"
#include "content/sounds/sound_assets.h"
#include "content/sounds/sound_names.h"
#include "engine/engine.h"
#include "engine/ui/widgets/button.h"
#include "game/buffs/buff_bomb.h"
#include "game/buffs/buff_multiplier.h"
#include "game/buffs/buff_spring.h"
#include "game/ui/tn_ability_icons.h"
#include "game/ui/tn_game_ui.h"
#include "game/weapon/weapon.h"
#include "packages/sound/sound_asset.h"

namespace content {
namespace {

using game::TNGameState;
namespace sounds = content::sounds;

std::string_view BuffSoundOf(eng::SceneObject& root) {
  if (root.GetComponent<game::BuffBomb>()) return sounds::kBombBurst;
  if (root.GetComponent<game::BuffSpring>()) return sounds::kSpring;
  if (auto* multiplier = root.GetComponent<game::BuffMultiplier>()) {
    switch (multiplier->_multiplier) {
      case game::BuffMultiplier::Multiplier::X2: return sounds::kMultiplierX2;
      case game::BuffMultiplier::Multiplier::X3: return sounds::kMultiplierX3;
      default: return sounds::kMultiplierX5;
    }
  }
  return {};
}

/// The buff template with its sound.
std::shared_ptr<eng::Template> WithBuffSound(const std::shared_ptr<eng::Template>& buff) {
  return std::make_shared<eng::Template>(buff->name(), [buff](eng::SceneObject& root) {
    buff->Build(root);
    if (auto sound = BuffSoundOf(root); !sound.empty()) root.AddComponent<BuffSound>(sound);
  });
}

/// The side template whose launcher sounds each throw.
std::shared_ptr<eng::Template> WithThrowSound(const std::shared_ptr<eng::Template>& side) {
  return std::make_shared<eng::Template>(side->name(), [side](eng::SceneObject& root) {
    side->Build(root);
    for (auto* weapon : root.GetComponentsInChildren<game::Weapon>(true)) {
      weapon->handleShot.Subscribe(*weapon, [] { sounds::Play(sounds::kBallLaunch); });
    }
  });
}

bool InMatch(TNGameState state) { return state == TNGameState::Tutorial || state == TNGameState::Game; }

/// The match clock's last five seconds tick; the clock hands on 4 down to 0 seconds left then.
constexpr int kTickingSeconds = 5;

}  // namespace

void GameSounds::OnCreate() {
  data_.playerData.clipCollisionBullet = sounds::Find(sounds::kPlayerImpact);
  data_.rivalData.clipCollisionBullet = sounds::Find(sounds::kRivalImpact);
  data_.players.prefabPlayer = WithThrowSound(data_.players.prefabPlayer);
  data_.players.prefabAI = WithThrowSound(data_.players.prefabAI);
  for (auto& buff : data_.buffTemplates) buff = WithBuffSound(buff);

  rank_ = data_.ladder.CurrentLevelPlayer();
  data_.gameManager.OnUpdateGameState.Subscribe(*this, [this](TNGameState state) { EnterState(state); });
  data_.ladder.OnUpdatePlayerExperience.Subscribe(*this, [this](int) { ExperienceCounted(); });
  data_.ladder.OnUpdatePlayerLevel.Subscribe(*this, [this](int rank) { RankReached(rank); });
  data_.playerData.handleUpdateCountResources.Subscribe(*this, [this](int gold) { GoldCounted(gold); });
  data_.players.OnUpdatePercent.Subscribe(*this, [this](float, float) { BlockPainted(); });
}

void GameSounds::HookInterface() {
  auto* clock = data_.ui.LevelTimer();
  auto* canvas = data_.ui.GameUI();
  if (interfaceHooked_ || !clock || !canvas) return;
  interfaceHooked_ = true;
  clock->handleTickTimer.Subscribe(*this, [this](game::TimerTime left) {
    if (inMatch_ && left.count() < kTickingSeconds) sounds::Play(sounds::kCountdownTick);
  });
  auto* shop = canvas->transform().Find("WindowShop");
  if (!shop) return;
  for (auto* entry : shop->object().GetComponentsInChildren<game::TNAbilityIcons>(true)) {
    entry->handleShowIcon.Subscribe(*this, [] { sounds::Play(sounds::kCardPop); });
    entry->handleOnClick.Subscribe(*this, [] { sounds::Play(sounds::kPurchase); });
  }
}

void GameSounds::EnterState(TNGameState state) {
  HookInterface();
  inMatch_ = InMatch(state);
  counting_ = state == TNGameState::LevelComplete || state == TNGameState::LevelFail;
  if (state == TNGameState::Lobby) {
    sounds::Stop(sounds::kMatchMusic);
    if (auto* lobby = sounds::Find(sounds::kLobbyMusic); lobby && !lobby->IsPlay()) lobby->Play();
  } else if (InMatch(state)) {
    sounds::Stop(sounds::kLobbyMusic);
    if (auto* match = sounds::Find(sounds::kMatchMusic); match && !match->IsPlay()) match->Play();
  } else if (state == TNGameState::LevelComplete) {
    sounds::Stop(sounds::kMatchMusic);
    // The shares are still those of the match that just ended; a tie is a win.
    const bool won = data_.players.PercentPlayer() >= data_.players.PercentAI();
    sounds::Play(won ? sounds::kWin : sounds::kLose);
  }
}

void GameSounds::ExperienceCounted() {
  // Points finished all at once make one blip, not a pile of them.
  const auto frame = engine().time().frameCount();
  if (!counting_ || frame == lastTickFrame_) return;
  lastTickFrame_ = frame;
  sounds::Play(sounds::kExperienceTick);
}

void GameSounds::RankReached(int rank) {
  if (counting_ && rank > rank_) sounds::Play(sounds::kRankUp);
  rank_ = rank;
}

void GameSounds::GoldCounted(int gold) {
  // Only the match's payouts ring; a purchase or the lobby's load is quiet.
  if (inMatch_ && gold > gold_) sounds::Play(sounds::kGoldPayout);
  gold_ = gold;
}

void GameSounds::BlockPainted() {
  // A landing paints a dozen blocks in one step: one bubble a frame, not a dozen on top of it.
  const auto frame = engine().time().frameCount();
  if (!inMatch_ || frame == lastPopFrame_) return;
  lastPopFrame_ = frame;
  sounds::Play(sounds::kBlockPop);
}

void BuffSound::OnCreate() {
  auto* buff = object().GetComponent<game::Buff>();
  if (!buff) return;
  buff->OnBuffComplete.Subscribe(*this, [this](game::Buff&) {
    // A spring completes again when its animation ends and when it goes; only the catch sounds.
    if (played_ || !object().activeInHierarchy()) return;
    played_ = true;
    sounds::Play(sound_);
  });
}

void AddButtonClicks(eng::SceneObject& root) {
  for (auto* button : root.GetComponentsInChildren<eng::ui::Button>(true)) {
    button->clicked.Subscribe(*button, [] { sounds::Play(sounds::kButtonClick); });
  }
}

}  // namespace content
