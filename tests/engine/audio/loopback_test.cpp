/*
 * Plays generated tones through the engine's loopback output and measures the samples it renders.
 * Each test sets up a source, lets Listen skip a short settling time and mix a window, then checks
 * the strength of single frequencies in the left and right channels. Sound advances only as
 * samples are rendered, so a source changed between two Listen calls is heard changed in the next
 * window. The tones fit a whole number of cycles into a window, 48 for 480 Hz in 0.1 s, which
 * keeps them from leaking into each other's measurement.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_probe.h"

using namespace audio_probe;

namespace {

class Loopback : public ::testing::Test {
 protected:
  AudioWorld world{{.output = eng::AudioOutput::Loopback}};
};

// Equals the default amplitude of SineClip, so tests that leave the amplitude out play at this
// level too.
constexpr float kAmplitude = 0.5f;
constexpr float kHz = 480;  // whole cycles in every window measured

TEST_F(Loopback, LevelFollowsVolumeGroupsAndMute) {
  struct Case {
    const char* name;
    float volume, groupDb, masterDb;
    bool muted;
    // The expected factor on the amplitude, 10^(dB/20) for the decibel columns: -6.0206 dB gives
    // 0.5 and +6.0206 dB gives 2. At -80 dB the factor is 0.0001, which the tolerance counts as
    // silence.
    double gain;
  };
  const Case cases[] = {
      {"unity", 1, 0, 0, false, 1},
      {"half volume", 0.5f, 0, 0, false, 0.5},
      {"group -6 dB", 1, -6.0206f, 0, false, 0.5},
      {"master -6 dB", 1, 0, -6.0206f, false, 0.5},
      {"group +6 dB", 1, 6.0206f, 0, false, 2},
      {"group -80 dB", 1, -80, 0, false, 0},
      {"master -80 dB", 1, 0, -80, false, 0},
      {"group muted", 1, 0, 0, true, 0},
  };
  eng::AudioMixer mixer;
  auto& effects = mixer.AddGroup("Effects");
  mixer.ExposeVolume("VolumeEffects", effects);
  auto& source = world.Source(SineClip(kHz, 1, kAmplitude));
  // Nine windows of 0.12 s, settling included, add up to 1.08 s and would outlast the one-second
  // clip.
  source.loop = true;
  source.panStereo = 1;  // hard right: the right channel carries the whole level
  source.output = &effects;
  source.Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source.volume = c.volume;
    ASSERT_TRUE(mixer.SetFloat("VolumeEffects", c.groupDb));
    mixer.master().SetVolumeDb(c.masterDb);
    effects.SetMuted(c.muted);
    Stereo heard = world.Listen();
    EXPECT_NEAR(ToneLevel(heard.right, kHz), kAmplitude * c.gain, 0.005);
    EXPECT_LT(Peak(heard.left), 1e-4);
  }
  effects.SetMuted(false);
  ASSERT_TRUE(mixer.SetFloat("VolumeEffects", 0));
  mixer.master().SetVolumeDb(0);
  source.volume = 1;
  EXPECT_NEAR(ToneLevel(world.Listen().right, kHz), kAmplitude, 0.005) << "unmuting restores the level";
}

TEST_F(Loopback, FlatMonoIsCentredAndStereoKeepsItsSides) {
  auto& mono = world.Source(SineClip(kHz, 1));
  mono.Play();
  Stereo centred = world.Listen();
  // Just a lower bound, as the exact level of a centred mono sound is not fixed here; what counts
  // is that both sides are equal.
  EXPECT_GT(ToneLevel(centred.left, kHz), 0.2);
  EXPECT_NEAR(ToneLevel(centred.left, kHz), ToneLevel(centred.right, kHz), 1e-4);
  // Without this the mono 480 Hz tone would still sound in the right channel, where it is expected
  // to be absent below.
  mono.Stop();

  auto left = eng::synth::Tone(kHz, 1), right = eng::synth::Tone(2 * kHz, 1);
  std::vector<float> interleaved;
  // Samples alternate left and right, with 480 Hz on the left and 960 Hz on the right, so a swap
  // or a mix of the sides shows up as the wrong frequency.
  for (std::size_t i = 0; i < left.samples.size(); ++i) {
    interleaved.push_back(kAmplitude * left.samples[i]);
    interleaved.push_back(kAmplitude * right.samples[i]);
  }
  world.Source(std::make_shared<eng::AudioClip>("pair", interleaved, 2, 48000)).Play();
  Stereo sides = world.Listen();
  EXPECT_NEAR(ToneLevel(sides.left, kHz), kAmplitude, 0.005);
  EXPECT_NEAR(ToneLevel(sides.right, 2 * kHz), kAmplitude, 0.005);
  EXPECT_LT(ToneLevel(sides.left, 2 * kHz), 0.005);
  EXPECT_LT(ToneLevel(sides.right, kHz), 0.005);
}

TEST_F(Loopback, PitchTwoDoublesTheFrequency) {
  auto& source = world.Source(SineClip(kHz, 1));
  source.loop = true;
  source.Play();
  int normal = ZeroCrossings(world.Listen(0.2).left);
  source.pitch = 2;
  int doubled = ZeroCrossings(world.Listen(0.2).left);
  // A sine crosses zero twice per cycle, so 480 Hz gives 192 crossings in 0.2 s and double pitch
  // gives 384. The margins allow for the edges of the window.
  EXPECT_NEAR(normal, 2 * kHz * 0.2, 2);
  EXPECT_NEAR(doubled, 2 * normal, 4);
}

TEST_F(Loopback, OneShotsMixOverThePlayingLoopAndEachOther) {
  auto& source = world.Source(SineClip(kHz, 1, 0.2f));
  source.loop = true;
  source.panStereo = 1;
  source.Play();
  auto chime = SineClip(1200, 0.5f, 0.2f);
  source.PlayOneShot(chime);
  Stereo once = world.Listen();
  EXPECT_NEAR(ToneLevel(once.right, kHz), 0.2, 0.003);
  EXPECT_NEAR(ToneLevel(once.right, 1200), 0.2, 0.003);

  // The first chime began one Listen earlier, 0.12 s or exactly 144 cycles of 1200 Hz, so the new
  // ones start in phase with it and the levels add: 0.2 + 0.1 + 0.1 = 0.4. It lasts 0.5 s and is
  // still sounding.
  source.PlayOneShot(chime, 0.5f);
  source.PlayOneShot(chime, 0.5f);
  Stereo layered = world.Listen();
  EXPECT_NEAR(ToneLevel(layered.right, kHz), 0.2, 0.003);
  EXPECT_NEAR(ToneLevel(layered.right, 1200), 0.2 * 2, 0.006) << "the first chime and two at half, in phase";
}

TEST_F(Loopback, DistanceAttenuatesPositionalSound) {
  struct Case {
    eng::AudioRolloff rolloff;
    float distance;
    double gain;
  };
  // With a minimum distance of 2 the logarithmic gain is 2 / distance: 0.5 at 4 and 0.25 at 8.
  // Nearer than 2 it stays 1, and beyond the maximum of 20 it stays at 2 / 20 = 0.1. The linear
  // gain falls from 1 at 2 to 0 at 10, so at 6 it is (10 - 6) / (10 - 2) = 0.5.
  const Case cases[] = {
      {eng::AudioRolloff::Logarithmic, 1, 1},    {eng::AudioRolloff::Logarithmic, 2, 1},
      {eng::AudioRolloff::Logarithmic, 4, 0.5},  {eng::AudioRolloff::Logarithmic, 8, 0.25},
      {eng::AudioRolloff::Logarithmic, 40, 0.1}, {eng::AudioRolloff::Linear, 6, 0.5},
      {eng::AudioRolloff::Linear, 12, 0},
  };
  auto& flat = world.Source(SineClip(kHz, 1));
  flat.loop = true;
  flat.Play();
  // Dividing by this level cancels the share that a centred sound sends to one channel, leaving
  // the distance gain alone.
  double reference = ToneLevel(world.Listen().left, kHz);  // heard from ahead, like the cases
  flat.Stop();

  auto& source = world.Source(SineClip(kHz, 1));
  source.loop = true;
  source.spatialBlend = 1;
  source.minDistance = 2;
  source.maxDistance = 20;
  source.Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    source.rolloff = c.rolloff;
    source.maxDistance = c.rolloff == eng::AudioRolloff::Linear ? 10 : 20;
    source.transform().SetPosition({0, 0, c.distance});
    EXPECT_NEAR(ToneLevel(world.Listen().left, kHz) / reference, c.gain, 0.01);
  }
  source.spatialBlend = 0.5f;
  source.rolloff = eng::AudioRolloff::Logarithmic;
  source.maxDistance = 20;
  source.transform().SetPosition({0, 0, 4});
  // The flat half keeps gain 1 and the positional half has 2 / 4 = 0.5, so the blend is 0.5 * 1 +
  // 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(ToneLevel(world.Listen().left, kHz) / reference, 0.75, 0.01) << "half blended: half the fall";
}

TEST_F(Loopback, PositionalSoundComesFromItsSideOfTheListener) {
  struct Case {
    const char* name;
    float listenerYaw;
    eng::Vec3 at;
    bool fromRight;
  };
  const Case cases[] = {
      {"+x is right", 0, {5, 0, 0}, true},
      {"-x is left", 0, {-5, 0, 0}, false},
      {"facing +x, +z is left", 90, {0, 0, 5}, false},
      {"facing +x, -z is right", 90, {0, 0, -5}, true},
  };
  auto& source = world.Source(SineClip(kHz, 1), {});
  source.loop = true;
  source.spatialBlend = 1;
  // The sources are 5 away, inside the minimum distance, so distance takes nothing off and the
  // near side should carry almost the full 0.5.
  source.minDistance = 10;
  source.Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A yaw of 90 degrees turns the listener from +z to +x, which moves its right-hand side from
    // +x to -z.
    world.ears.transform().SetRotation(eng::Euler(0, c.listenerYaw, 0));
    source.transform().SetPosition(c.at);
    Stereo heard = world.Listen();
    double left = ToneLevel(heard.left, kHz), right = ToneLevel(heard.right, kHz);
    EXPECT_GT(c.fromRight ? right : left, 0.45);
    EXPECT_LT(c.fromRight ? left : right, 0.01);
  }
}

TEST_F(Loopback, StopPauseAndApplicationPauseSilenceTheDevice) {
  auto& source = world.Source(SineClip(kHz, 1));
  source.loop = true;
  source.Play();
  // The one-shot does not loop, but seven windows of 0.12 s come to 0.84 s, so it cannot run out
  // before the last check and be mistaken for silence.
  source.PlayOneShot(SineClip(1200, 1));
  // Sums the loop and the one-shot, so a silent result means that both have stopped sounding.
  auto level = [&] {
    Stereo heard = world.Listen();
    return ToneLevel(heard.left, kHz) + ToneLevel(heard.left, 1200);
  };
  ASSERT_GT(level(), 0.4);
  source.Pause();
  EXPECT_LT(level(), 1e-4);
  source.UnPause();
  EXPECT_GT(level(), 0.4);
  world.engine.SetPaused(true);
  EXPECT_LT(level(), 1e-4);
  source.UnPause();  // the source is not paused, the application is
  EXPECT_LT(level(), 1e-4);
  world.engine.SetPaused(false);
  EXPECT_GT(level(), 0.4);
  source.Stop();
  EXPECT_LT(level(), 1e-4);
}

TEST_F(Loopback, PlayPositionReachesTheDevice) {
  // Half a second of 480 Hz, then half a second of 960 Hz.
  auto halves = std::make_shared<eng::AudioClip>(
      "halves", eng::synth::Concat(eng::synth::Tone(kHz, 0.5f), eng::synth::Tone(2 * kHz, 0.5f)));
  auto& source = world.Source(halves);
  // Set before Play, the position is kept as the starting point: the window covers about 0.6 s to
  // 0.72 s, inside the 960 Hz half. Seeking to 0.1 s while playing moves it back into the 480 Hz
  // half.
  source.SetTime(0.6f);
  source.Play();
  Stereo fromLater = world.Listen();
  EXPECT_GT(ToneLevel(fromLater.left, 2 * kHz), 10 * ToneLevel(fromLater.left, kHz));
  source.SetTime(0.1f);
  Stereo sought = world.Listen();
  EXPECT_GT(ToneLevel(sought.left, kHz), 10 * ToneLevel(sought.left, 2 * kHz));
  source.Play();  // while playing: from the start again
  Stereo again = world.Listen();
  EXPECT_GT(ToneLevel(again.left, kHz), 10 * ToneLevel(again.left, 2 * kHz));
}

TEST(LoopbackRun, RendersTheSameSamplesEveryRun) {
  auto run = [] {
    // A new world per run means that no voice or play position carries over, and the noise gets
    // the same seed, 7, both times.
    AudioWorld fresh{{.output = eng::AudioOutput::Loopback}};
    auto& source = fresh.Source(SineClip(kHz, 1), {3, 0, 4});
    source.spatialBlend = 1;
    source.Play();
    source.PlayOneShot(std::make_shared<eng::AudioClip>("hiss", eng::synth::Noise(0.2f, 7)));
    return fresh.audio.Render(4800);
  };
  std::vector<float> first = run();
  // Two silent runs would also be equal, so the first must contain sound. The comparison after it
  // is exact, sample by sample.
  EXPECT_GT(Peak(first), 0.1);
  EXPECT_EQ(first, run());
}

}  // namespace
