#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio_probe.h"
#include "game/buffs/buff_spring.h"
#include "packages/sound/sound_asset.h"
#include "packages/sound/sound_manager.h"

namespace {

using namespace audio_probe;
namespace sounds = content::sounds;

constexpr float kHz = 480;

// A spring completes when a ball takes it, again when its animation ends and again as it goes
// back to the pool; only the catch is heard, once per visit.
TEST(BuffSound, ACatchSoundsOnceHoweverOftenTheBuffCompletes) {
  AudioWorld world{{.output = eng::AudioOutput::Loopback}};
  auto asset = std::make_shared<pkg::SoundAsset>();
  asset->name = std::string(sounds::kSpring);
  asset->InitClip(SineClip(kHz, 0.5f, 0.25f));
  world.engine.resources().Add(asset->name, asset);
  pkg::SoundManager::Initialize();
  auto heard = [&] { return ToneLevel(world.Listen(0.1).left, kHz); };
  auto silence = [&] {
    asset->StopClip();
    world.Listen(0.6);
  };
  asset->Play();
  const double once = heard();
  ASSERT_GT(once, 0.05);
  silence();

  auto& root = world.engine.CreateObject("Spring");
  auto& spring = root.AddComponent<game::BuffSpring>();
  root.AddComponent<content::BuffSound>(sounds::kSpring);
  for (int i = 0; i < 3; ++i) spring.OnBuffComplete.Raise(spring);
  EXPECT_NEAR(heard(), once, 0.01) << "one sound, not three";
  silence();

  root.SetActive(false);
  EXPECT_LT(Peak(world.Listen(0.1).left), 1e-4) << "going back to the pool is silent";
  root.SetActive(true);
  spring.OnBuffComplete.Raise(spring);
  EXPECT_NEAR(heard(), once, 0.01) << "the next visit sounds again";
}

}  // namespace
