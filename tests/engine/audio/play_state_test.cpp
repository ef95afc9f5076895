/*
 * Puts audio sources through playing, pausing, seeking, one-shots and disabling, and expects the
 * same positions and states whichever output the engine has. The parameterised tests run once per
 * Output: SetUp builds a new AudioWorld holding one source with a one-second clip, and the test
 * then moves time on with RunFor and reads time() and isPlaying(). The plain tests at the end
 * cover the warning for a missing device and the choice of the active listener.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "engine/audio/audio_probe.h"
#include "engine/base/log.h"

using namespace audio_probe;

namespace {

/// Play states must advance alike whether a device hears them or not.
struct Output {
  // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  eng::AudioConfig config;
  bool defaultDevice = false;
};

/// Keeps the missing device's expected warning out of the test output.
struct QuietLog {
  // Echo is one switch for the whole log and the destructor turns it on whatever it was before, so
  // two of these should not overlap.
  QuietLog() { eng::Log::SetEcho(false); }
  ~QuietLog() { eng::Log::SetEcho(true); }
};

// ALSOFT_DRIVERS picks the backends of OpenAL Soft. Only the exact value "null" counts as quiet;
// an unset variable or a list of several drivers does not. The pointer is tested first because a
// string_view must not be built from null.
bool QuietDriver() {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  return drivers && std::string_view(drivers) == "null";
}

class PlayState : public ::testing::TestWithParam<Output> {
 protected:
  void SetUp() override {
    // The default device only where it is known to be the quiet one, so that tests make no noise.
    if (GetParam().defaultDevice && !QuietDriver()) GTEST_SKIP() << "the default device may be loud here";
    // GTEST_SKIP returns from SetUp, and GoogleTest then leaves out the test body, so no test
    // meets the null world and source.
    world = std::make_unique<AudioWorld>(GetParam().config);
    source = &world->Source(SineClip(440, 1));
  }
  // Must stay above `world`: members are destroyed in reverse order, so the echo is still off
  // while the world shuts down.
  QuietLog quiet;
  std::unique_ptr<AudioWorld> world;
  // Belongs to the world, and is valid only until the world or the source's object is destroyed.
  eng::AudioSource* source = nullptr;
};

TEST_P(PlayState, PositionAdvancesWithUnscaledTime) {
  struct Case {
    const char* name;
    float pitch;
    bool loop;
    float timeScale;
    double seconds;
    double expected;
    bool playing;
  };
  // The clip lasts one second. Looping for 1.25 s therefore lands on 0.25, while 1.2 s without
  // looping runs past the end, which stops the source and puts it back to 0. Pitch 2 covers 0.5 s
  // of clip in 0.25 s.
  const Case cases[] = {
      {"plays on", 1, false, 1, 0.5, 0.5, true},
      {"ends and rewinds", 1, false, 1, 1.2, 0, false},
      {"loops round", 1, true, 1, 1.25, 0.25, true},
      {"pitch 2 runs double", 2, false, 1, 0.25, 0.5, true},
      {"time scale does not slow it", 1, false, 0, 0.5, 0.5, true},
  };
  // The cases share one source and engine, so each sets pitch, loop and time scale anew and ends
  // with Stop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source->pitch = c.pitch;
    source->loop = c.loop;
    world->engine.time().SetScale(c.timeScale);
    source->Play();
    world->engine.RunFor(c.seconds);
    EXPECT_NEAR(source->time(), c.expected, 1e-3);
    EXPECT_EQ(source->isPlaying(), c.playing);
    source->Stop();
  }
}

TEST_P(PlayState, PauseStopAndSeekKeepTheirPlace) {
  source->Play();
  world->engine.RunFor(0.3);
  source->Pause();
  world->engine.RunFor(0.3);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.3, 1e-3);
  // Resumes from the held position: 0.3 + 0.2 = 0.5.
  source->UnPause();
  world->engine.RunFor(0.2);
  EXPECT_NEAR(source->time(), 0.5, 1e-3);

  world->engine.SetPaused(true);
  world->engine.RunFor(0.3);
  EXPECT_NEAR(source->time(), 0.5, 1e-3) << "nothing advances while the application is away";
  world->engine.SetPaused(false);

  // Seeking does not interrupt a playing source, which runs on from the new place: 0.1 + 0.1 =
  // 0.2.
  source->SetTime(0.1f);
  world->engine.RunFor(0.1);
  EXPECT_NEAR(source->time(), 0.2, 1e-3);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0) << "playing again starts over";

  source->Stop();
  EXPECT_FLOAT_EQ(source->time(), 0);
  source->SetTime(0.7f);
  EXPECT_FLOAT_EQ(source->time(), 0.7f);
  // Unlike Play on a source that is already playing, which rewinds, Play after Stop keeps the
  // position given by SetTime.
  source->Play();
  world->engine.RunFor(0.1);
  EXPECT_NEAR(source->time(), 0.8, 1e-3) << "a stopped source starts where it was set";
}

TEST_P(PlayState, OneShotsPlayBesideTheClipUntilTheirEnd) {
  auto blip = SineClip(880, 0.25f);
  source->PlayOneShot(blip);
  source->PlayOneShot(blip);
  // Play was never called: running one-shots alone make the source count as playing.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0) << "one-shots do not move the clip";
  // Long enough to outlast both 0.25 s blips.
  world->engine.RunFor(0.3);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->PlayOneShot(blip);
  source->Stop();
  EXPECT_FALSE(source->isPlaying()) << "stop ends the one-shots too";
}

TEST_P(PlayState, DisabledSourceIsStoppedAndCannotPlay) {
  source->playOnEnable = true;
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // The counter is not reset for each test, so only its growth is compared.
  int warnings = eng::Log::WarningCount();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(eng::Log::WarningCount(), warnings + 1);
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying()) << "play on enable";
}

TEST_P(PlayState, SourceDestroyedWhilePlayingLeavesNothingBehind) {
  source->loop = true;
  source->Play();
  source->PlayOneShot(SineClip(880, 0.25f));
  // `source` must not be used from here on; the check below asks the world instead.
  eng::Destroy(source->object());
  world->engine.RunFor(0.1);
  EXPECT_EQ(world->audio.sourceCount(), 0u);
}

// The last argument names each instance after its output, as in
// Outputs/PlayState.PauseStopAndSeekKeepTheirPlace/loopback.
INSTANTIATE_TEST_SUITE_P(Outputs, PlayState,
                         ::testing::Values(Output{"loopback", {.output = eng::AudioOutput::Loopback}},
                                           Output{"none", {.output = eng::AudioOutput::None}},
                                           Output{"missing_device", {.deviceName = "no such sound device"}},
                                           Output{"default_device", {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissingDevice, WarnsOnceAndRunsSilently) {
  std::vector<std::string> warnings;
  // The sink still receives lines while QuietLog has the echo off. It refers to the local
  // `warnings`, so it is removed before the test returns, and only after the inner block has
  // destroyed the world, so that warnings from shutdown would be counted as well.
  int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
  });
  {
    QuietLog quiet;
    AudioWorld world{{.deviceName = "no such sound device"}};
    EXPECT_FALSE(world.audio.audible());
    auto& source = world.Source(SineClip(440, 1), {3, 0, 0});
    source.spatialBlend = 1;
    source.Play();
    source.PlayOneShot(SineClip(880, 0.1f));
    world.engine.RunFor(0.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 1e-3);
    // Without the device, rendering by hand is an error rather than a buffer of silence.
    EXPECT_THROW(world.audio.Render(16), std::logic_error);
  }
  eng::Log::RemoveSink(sink);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("silently"), std::string::npos) << warnings[0];
}

TEST(AudioListener, TheOneEnabledLastIsActive) {
  AudioWorld world{{.output = eng::AudioOutput::None}};
  auto& second = world.engine.CreateObject("Camera").AddComponent<eng::AudioListener>();
  second.transform().SetPosition({1, 2, 3});
  EXPECT_TRUE(second.active());
  EXPECT_FALSE(world.ears.active());
  EXPECT_EQ(world.audio.listenerPose().position, eng::Vec3(1, 2, 3));
  // Disabling the active listener hands the role back to the one enabled before it, with no call
  // on that one.
  second.SetEnabled(false);
  EXPECT_TRUE(world.ears.active());
}

}  // namespace
