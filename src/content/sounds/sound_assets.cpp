/*
 * Connects the synthesized clips to the sound package. RegisterSoundAssets adds the mixer settings
 * and one factory per bank name; when a factory runs, MakeAsset fetches the clip and derives type,
 * mixer group, looping and volume from the name alone. Find, Play and Stop then load assets by
 * that name, and SetAllGroups reaches the mixer through the stored settings, so registration has
 * to come first.
 */
#include "content/sounds/sound_assets.h"

#include <array>
#include <memory>
#include <string>

#include "content/sounds/sound_bank.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"
#include "packages/sound/sound_asset.h"
#include "packages/sound/sound_manager_settings.h"

namespace content::sounds {
namespace {

using pkg::SoundAssetType;

// SetAllGroups walks this list, so a type left out would keep its state when the sound switch
// flips.
constexpr std::array kTypes{SoundAssetType::Music, SoundAssetType::Effects, SoundAssetType::UI};

/// How loud each sound sits against the others; the groups set the overall balance.
struct Level {
  std::string_view name;
  float volume;
};
constexpr auto kLevels = std::to_array<Level>({
    {kBallLaunch, 0.45f},
    {kPlayerImpact, 0.6f},
    {kRivalImpact, 0.6f},
    {kBlockPop, 0.4f},
    {kGoldPayout, 0.6f},
    {kExperienceTick, 0.5f},
    {kCountdownTick, 0.8f},
    {kLobbyMusic, 0.8f},
    {kMatchMusic, 0.7f},
});

// A name without an entry plays at volume 1: `kBombBurst` does, while `kBlockPop` gets 0.4.
float VolumeOf(std::string_view name) {
  for (const Level& level : kLevels) {
    if (level.name == name) return level.volume;
  }
  return 1;
}

// A name neither listed here nor one of the two music loops becomes an effect, so a new interface
// sound has to be added here to follow the UI group.
bool IsInterface(std::string_view name) {
  return name == kButtonClick || name == kCardPop || name == kPurchase || name == kCountdownTick ||
         name == kExperienceTick || name == kWin || name == kLose || name == kRankUp;
}

SoundAssetType TypeOf(std::string_view name) {
  if (name == kLobbyMusic || name == kMatchMusic) return SoundAssetType::Music;
  return IsInterface(name) ? SoundAssetType::UI : SoundAssetType::Effects;
}

std::shared_ptr<pkg::SoundManagerSettings> MakeSettings() {
  auto mixer = std::make_shared<eng::AudioMixer>("GlobalMixer");
  // The group names have to match what GroupOf returns, since MakeAsset finds each group by that
  // string.
  mixer->ExposeVolume("VolumeMusic", mixer->AddGroup("Music"));
  mixer->ExposeVolume("VolumeEffects", mixer->AddGroup("Effects"));
  mixer->ExposeVolume("VolumeUI", mixer->AddGroup("UI"));
  auto settings = std::make_shared<pkg::SoundManagerSettings>();
  settings->name = kSoundSettingsName;
  settings->_globalMixer = mixer;
  settings->_mixerSettings = {-6, -3, -2};
  return settings;
}

const char* GroupOf(SoundAssetType type) {
  switch (type) {
    case SoundAssetType::Music: return "Music";
    case SoundAssetType::Effects: return "Effects";
    case SoundAssetType::UI: return "UI";
  }
  return "Master";
}

std::shared_ptr<pkg::SoundAsset> MakeAsset(SoundBank& bank, std::string_view name, eng::AudioMixer& mixer) {
  auto asset = std::make_shared<pkg::SoundAsset>();
  asset->name = std::string(name);
  // The clip is synthesized here if no bank in the process has made it yet; a name unknown to the
  // bank throws.
  asset->InitClip(bank.Get(name));
  auto& settings = asset->_settings;
  settings._assetType = TypeOf(name);
  settings._audioMixer = mixer.FindGroup(GroupOf(settings._assetType));
  settings._isLoop = settings._assetType == SoundAssetType::Music;
  settings._volume = VolumeOf(name);
  return asset;
}

pkg::SoundManagerSettings* Settings() {
  return eng::engine().resources().Load<pkg::SoundManagerSettings>(kSoundSettingsName).get();
}

}  // namespace

void RegisterSoundAssets(eng::Resources& resources) {
  auto settings = MakeSettings();
  resources.Add(kSoundSettingsName, settings);
  // The factories share this one bank and keep it alive after the function returns.
  auto bank = std::make_shared<SoundBank>();
  for (std::string_view name : SoundBank::Names()) {
    // The clips are made when the sound manager first asks for its assets, not at install.
    resources.AddFactory(std::string(name),
                         [bank, name, mixer = settings->_globalMixer] { return MakeAsset(*bank, name, *mixer); });
  }
}

pkg::SoundAsset* Find(std::string_view name) {
  // Without an engine there are no resources to ask, so Play and Stop quietly do nothing.
  if (!eng::Engine::Exists()) return nullptr;
  return eng::engine().resources().Load<pkg::SoundAsset>(name).get();
}

void Play(std::string_view name) {
  if (auto* asset = Find(name)) asset->Play();
}

void Stop(std::string_view name) {
  if (auto* asset = Find(name)) asset->StopClip();
}

void SetAllGroups(bool on) {
  auto* settings = Settings();
  if (!settings) return;
  for (SoundAssetType type : kTypes) {
    if (on) {
      settings->EnableMixer(type);
    } else {
      settings->DisableMixer(type);
    }
  }
}

}  // namespace content::sounds
