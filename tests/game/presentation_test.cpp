#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/resources/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "game/ui/flying_icons.h"
#include "game/ui/move_tap.h"
#include "game/ui/quib_fx_ui.h"
#include "game/ui/scene_helpers.h"

namespace {

using test::EngineTest;

// The back key quits through this component on Android alone.
TEST(QuibAndroidExit, QuitsOnTheBackKeyOnAndroidOnly) {
  for (auto platform : {eng::PlatformKind::Desktop, eng::PlatformKind::Android}) {
    eng::EngineConfig config;
    config.platform = platform;
    eng::Engine engine{config};
    engine.scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine.scenes().LoadNow("Main");
    auto& input = engine.Add(std::make_unique<eng::Input>());
    engine.CreateObject("Exit").AddComponent<game::QuibAndroidExit>();
    engine.RunFrames(2);
    EXPECT_FALSE(engine.quitRequested());
    input.InjectKey(eng::Key::Back, true);
    engine.RunFrames(1);
    EXPECT_EQ(engine.quitRequested(), platform == eng::PlatformKind::Android);
  }
}

// A second sound manager goes at once; a clip plays on the child named after it, made once.
TEST_F(EngineTest, SoundManagerIsOneAndReusesASourceForEachClip) {
  auto& first = engine.CreateObject("Sounds").AddComponent<game::TNSoundManager>();
  auto& more = engine.CreateObject("MoreSounds");
  const eng::Ref<eng::SceneObject> second(more);
  more.AddComponent<game::TNSoundManager>();
  engine.RunFrames(1);
  EXPECT_FALSE(second) << "the second manager's object is destroyed";
  EXPECT_EQ(game::TNSoundManager::Instance(), &first);

  auto pop = std::make_shared<eng::AudioClip>("Pop", std::vector<float>(441, 0.1f), 1, 44100);
  auto chime = std::make_shared<eng::AudioClip>("Chime", std::vector<float>(441, 0.1f), 1, 44100);
  first.PlayOneShot(pop);
  first.PlayOneShot(pop);
  first.PlayOneShot(chime);
  ASSERT_EQ(first._sources.size(), 2u);
  EXPECT_EQ(first._sources[0]->object().name(), "Pop");
  EXPECT_EQ(first._sources[1]->object().name(), "Chime");
  EXPECT_EQ(first.transform().childCount(), 2u);
}

TEST_F(EngineTest, SlowMotionReturnsToExactlyFullSpeed) {
  auto& toggler = engine.CreateObject("Slowmo").AddComponent<game::SlowmoToggler>();
  toggler.Slowmo(true);
  EXPECT_EQ(engine.time().scale(), 0.25f);
  toggler.Slowmo(false);
  EXPECT_EQ(engine.time().scale(), 1.0f);
}

// The interface effect hides itself 4 s of game time after each showing.
TEST_F(EngineTest, ParticleUiHidesItselfAfterFourSeconds) {
  auto& effect = engine.CreateObject("Effect");
  effect.AddComponent<game::QuibParticleUi>();
  engine.RunFor(3.9);
  EXPECT_TRUE(effect.activeSelf());
  engine.RunFor(0.2);
  EXPECT_FALSE(effect.activeSelf());
  effect.SetActive(true);
  engine.RunFor(3.9);
  EXPECT_TRUE(effect.activeSelf());
}

// The tutorial's hand draws its figure eight on the interface, where it is seen.
TEST_F(EngineTest, TapHintMovesAnInterfaceElementOnItsFigureEight) {
  auto& hand = eng::ui::CreateElement("Hand");
  auto& tap = hand.AddComponent<game::MoveTap>();
  tap._radius = 100;
  tap._speed = 2;
  tap._offset = {10, 20, 0};
  float t = 0;
  for (int frame = 0; frame < 40; ++frame) {
    engine.RunFrames(1);
    t += engine.time().smoothDelta() * tap._speed;
  }
  const eng::Vec2 at = hand.GetComponent<eng::ui::RectTransform>()->anchoredPosition;
  EXPECT_NEAR(at.x, 100 * std::cos(t) + 10, 1e-3f);
  EXPECT_NEAR(at.y, 50 * std::sin(2 * t) + 20, 1e-3f);
}

/// A canvas with the icons' target, and the flights driven each frame.
class FlyingIcons : public EngineTest {
 protected:
  FlyingIcons() {
    targetRect->anchoredPosition = {100, 200};
    data.AddScore.Subscribe([this] { ++scores; });
    auto& state = engine.CreateObject("GameState").AddComponent<game::GameState>();
    state._uiData = &data;
    state._canvas = canvas;
    state._tagretForUIdata = targetRect;
    state.OnCreate();
  }
  ~FlyingIcons() override { game::PoolManager::ClearPool(); }
  /// Runs frames until the condition holds or `seconds` pass; false on time-out.
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = engine.time().time() + seconds;
    while (!condition()) {
      if (engine.time().time() >= end) return false;
      engine.Frame();
    }
    return true;
  }

  eng::SceneObject& canvasObject = eng::ui::CreateElement("Canvas");
  eng::ui::Canvas& canvas = canvasObject.AddComponent<eng::ui::Canvas>();
  eng::SceneObject& target = eng::ui::CreateElement("Target", &canvasObject.transform());
  eng::ui::RectTransform* targetRect = target.GetComponent<eng::ui::RectTransform>();
  game::UIData data;
  int scores = 0;
  std::shared_ptr<eng::Template> star = std::make_shared<eng::Template>(
      "Star", [](eng::SceneObject& root) { root.AddComponent<eng::ui::RectTransform>(); });
};

// An icon that starts 40 units from its target arrives on the first frame: back to the pool,
// the target bumped and then relaxing toward its size.
TEST_F(FlyingIcons, FlyingIconArrivesBumpsTheTargetAndScores) {
  data._speedMove = 0.001f;  // barely moves: the distance alone decides the arrival
  data._valueAddScale = 0.2f;
  auto& icon = game::PoolManager::GetPool(*star, {0, 0, 0});
  data.AddDiamondToList(icon);
  icon.GetComponent<eng::ui::RectTransform>()->anchoredPosition = {140, 200};
  engine.RunFrames(1);
  EXPECT_EQ(scores, 1);
  EXPECT_EQ(data.InFlight(), 0u);
  EXPECT_FALSE(icon.activeSelf()) << "returned to the pool";
  const float bumped = target.transform().localScale().x;
  EXPECT_GT(bumped, 1.1f);
  engine.RunFor(1);
  EXPECT_LT(target.transform().localScale().x, bumped);
  EXPECT_NEAR(target.transform().localScale().x, 1, 0.05f);
}

// The dying particle of a star burst becomes one icon where it showed on the screen, which
// flies to the target and scores; the burst goes back to the pool once it has stopped playing.
TEST_F(FlyingIcons, AStarBurstsDyingParticleFliesToTheTargetAsAnIcon) {
  auto& camera = engine.CreateObject("Main Camera").AddComponent<eng::Camera>();
  const eng::Template burst("Stars", [this](eng::SceneObject& root) {
    auto& particles = root.AddComponent<eng::ParticleSystem>();
    particles.playOnEnable = false;
    particles.looping = false;
    particles.duration = 0.2f;
    particles.rateOverTime = 0;
    particles.bursts = {{0, 1}};
    particles.startLifetime = 0.5f;
    particles.startSpeed = 0;
    particles.shape = eng::ParticleShape::Point;
    auto& stars = root.AddComponent<game::StarsParticle>();
    stars._starImage = star;
    stars._uiData = &data;
  });
  const eng::Vec3 at{1, 2, 5};  // in front of the camera, off its centre
  eng::SceneObject& stars = game::PoolManager::GetPool(burst, at);
  auto& particles = *stars.GetComponent<eng::ParticleSystem>();
  ASSERT_TRUE(particles.isPlaying()) << "the pool's spawn plays it";
  ASSERT_TRUE(RunUntil([&] { return particles.particleCount() == 1; }, 0.1));
  ASSERT_TRUE(RunUntil([&] { return data.InFlight() > 0; }, 1));

  auto icons = engine.FindObjectsOfType<eng::ui::RectTransform>();
  std::erase_if(icons, [](eng::ui::RectTransform* rect) { return rect->object().name() != "Star"; });
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->transform().parent(), &canvasObject.transform());
  const eng::Vec2 shown = icons[0]->screenRect().center();
  const eng::Vec3 particle = camera.WorldToScreenPoint(at);
  EXPECT_NEAR(shown.x, particle.x, 1) << "where the particle showed";
  EXPECT_NEAR(shown.y, particle.y, 1);

  EXPECT_TRUE(RunUntil([&] { return scores > 0; }, 2));
  engine.RunFor(1);
  EXPECT_EQ(scores, 1) << "one icon for one particle";
  EXPECT_EQ(data.InFlight(), 0u);
  EXPECT_FALSE(icons[0]->object().activeSelf()) << "the icon went back to the pool";
  EXPECT_FALSE(stars.activeSelf()) << "the burst went back to the pool";
}

// The emoji pop-up shows a picture of the asked kind on its own canvas for 3 seconds, and
// nothing without its data.
TEST_F(EngineTest, EmojiPopUpShowsAPictureOfItsKindForThreeSeconds) {
  EXPECT_EQ(game::QuibFXUi().Show(game::TypeEmojis::Positive), nullptr);

  auto data = std::make_shared<game::QuibFxData>();
  data->CanvasPrefab = std::make_shared<eng::Template>("EmojiCanvas", [](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>();
    root.AddComponent<eng::ui::Canvas>();
  });
  data->PositionSpawn = {0, 120};
  const eng::ui::Sprite happy{eng::Texture::Solid({1, 1, 0, 1})};
  const eng::ui::Sprite sad{eng::Texture::Solid({0, 0, 1, 1})};
  data->PositiveEmojies = {happy};
  data->NegativaEmojies = {sad};
  engine.resources().Add(game::QuibFxData::kResourceName, data);

  game::QuibFXUi popUp;
  auto* shown = popUp.Show(game::TypeEmojis::Negative);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetComponent<eng::ui::Image>()->sprite.texture, sad.texture);
  EXPECT_EQ(shown->GetComponent<eng::ui::RectTransform>()->anchoredPosition, eng::Vec2(0, 120));
  const eng::Ref<eng::SceneObject> alive(*shown);
  engine.RunFor(2.9);
  EXPECT_TRUE(alive);
  engine.RunFor(0.2);
  EXPECT_FALSE(alive);
}

}  // namespace
