/*
 * Maps sound names to the functions that synthesize them and hands out clips through two caches.
 * Get looks first among the bank's own clips, then finds the recipe and calls Made, which keeps
 * encoded samples for the whole process; a second bank therefore builds new clip objects without
 * synthesizing again. Adding a row to the recipe table is enough for Names to list the sound too.
 */
#include "content/sounds/sound_bank.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

#include "content/sounds/interface_sounds.h"
#include "content/sounds/match_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/result_sounds.h"
#include "content/sounds/sound_names.h"

namespace content::sounds {

namespace {

struct Recipe {
  std::string_view name;
  // A plain function pointer: a recipe that needs an argument is wrapped in a lambda without
  // captures, as the multipliers are.
  eng::Wave (*make)();
};

constexpr auto kRecipes = std::to_array<Recipe>({
    {kBallLaunch, BallLaunch},
    {kPlayerImpact, PlayerImpact},
    {kRivalImpact, RivalImpact},
    {kBombBurst, BombBurst},
    {kMultiplierX2, [] { return MultiplierSparkle(2); }},
    {kMultiplierX3, [] { return MultiplierSparkle(3); }},
    {kMultiplierX5, [] { return MultiplierSparkle(5); }},
    {kSpring, SpringBoing},
    {kBlockPop, BlockPop},
    {kGoldPayout, GoldTing},
    {kButtonClick, ButtonClick},
    {kCardPop, CardPop},
    {kPurchase, Purchase},
    {kCountdownTick, CountdownTick},
    {kWin, WinFanfare},
    {kLose, LoseTune},
    {kRankUp, RankUp},
    {kExperienceTick, ExperienceTick},
    {kLobbyMusic, LobbyMusic},
    {kMatchMusic, MatchMusic},
});

constexpr auto kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  std::transform(kRecipes.begin(), kRecipes.end(), names.begin(), [](const Recipe& recipe) { return recipe.name; });
  return names;
}();

struct MadeSound {
  eng::AudioClip::Pcm pcm;
  int sampleRate;
};

/// A recipe's wave is the same in every run, so the process makes each one once, in the clips'
/// 16 bits; every run still gets clips of its own, which share the samples.
MadeSound Made(const Recipe& recipe) {
  static std::mutex guard;
  static std::map<std::string_view, MadeSound> made;
  // Held while the recipe runs, so two threads asking for the same sound cannot both make it;
  // requests for other sounds wait too.
  std::lock_guard lock(guard);
  auto found = made.find(recipe.name);
  if (found == made.end()) {
    const eng::Wave wave = recipe.make();
    found = made.emplace(recipe.name, MadeSound{eng::AudioClip::Encode(wave.samples), wave.sampleRate}).first;
  }
  return found->second;
}

}  // namespace

std::shared_ptr<eng::AudioClip> SoundBank::Get(std::string_view name) {
  if (auto found = made_.find(name); found != made_.end()) return found->second;
  auto recipe = std::find_if(kRecipes.begin(), kRecipes.end(), [&](const Recipe& r) { return r.name == name; });
  if (recipe == kRecipes.end()) throw std::out_of_range("no sound named '" + std::string(name) + "'");
  const MadeSound sound = Made(*recipe);
  auto clip = eng::AudioClip::Sharing(std::string(name), sound.pcm, 1, sound.sampleRate);
  // Stored only once the clip exists, so a throw above leaves the bank unchanged and a later call
  // tries again.
  made_.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<eng::AudioClip> SoundBank::Multiplier(int factor) {
  switch (factor) {
    case 2: return Get(kMultiplierX2);
    case 3: return Get(kMultiplierX3);
    case 5: return Get(kMultiplierX5);
  }
  throw std::out_of_range("no multiplier sound for x" + std::to_string(factor));
}

// The span views a static array, so it stays valid for the life of the program.
std::span<const std::string_view> SoundBank::Names() { return kNames; }

}  // namespace content::sounds
