/*
 * Checks how decibels turn into linear gain and back, and how volumes set on nested mixer groups
 * multiply into the gain a group ends up with. An AudioMixer hands out groups by reference, looks
 * them up by name and can expose a group's volume as a named parameter. Names and parents are
 * validated when groups are added or exposed, with exceptions on misuse. Each test builds its own
 * mixers, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"

namespace {

TEST(Decibels, ConvertBothWaysWithMinus80AsSilence) {
  struct Case {
    float decibels, gain;
  };
  // Gain is 10^(dB/20), so 20 gives 10. At -80 that formula would give 0.0001, ten times the
  // tolerance below, so the last two rows demand real silence.
  const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {20, 10}, {-40, 0.01f}, {-80, 0}, {-120, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decibels);
    EXPECT_NEAR(eng::DecibelsToGain(c.decibels), c.gain, 1e-5);
    // Gain 0 cannot tell -120 from -80, so the way back ends at kSilenceDb.
    EXPECT_NEAR(eng::GainToDecibels(c.gain), std::max(c.decibels, eng::kSilenceDb), 1e-3);
  }
}

TEST(AudioMixer, GroupGainIsTheProductDownTheTree) {
  eng::AudioMixer mixer;
  auto& effects = mixer.AddGroup("Effects");
  auto& ui = mixer.AddGroup("UI", &effects);
  EXPECT_EQ(effects.parent(), &mixer.master());
  EXPECT_EQ(mixer.FindGroup("UI"), &ui);
  EXPECT_EQ(mixer.FindGroup("Music"), nullptr);

  mixer.master().SetVolumeDb(-6.0206f);
  effects.SetVolumeDb(-6.0206f);
  // The UI group keeps its own 0 dB, a gain of 1: 1 * 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(ui.gain(), 0.25f, 1e-5);
  EXPECT_NEAR(effects.gain(), 0.25f, 1e-5);
  EXPECT_NEAR(mixer.master().gain(), 0.5f, 1e-5);

  effects.SetMuted(true);
  EXPECT_EQ(ui.gain(), 0) << "a muted group silences those below it";
  EXPECT_NEAR(mixer.master().gain(), 0.5f, 1e-5);
  effects.SetMuted(false);
  EXPECT_NEAR(ui.gain(), 0.25f, 1e-5) << "and keeps its volume for the unmute";
}

TEST(AudioMixer, ExposedParametersSetAndGetGroupVolumes) {
  eng::AudioMixer mixer;
  auto& music = mixer.AddGroup("Music");
  mixer.ExposeVolume("VolumeMusic", music);

  EXPECT_FALSE(mixer.GetFloat("VolumeEffects").has_value());
  EXPECT_FALSE(mixer.SetFloat("VolumeEffects", -10));
  EXPECT_EQ(mixer.GetFloat("VolumeMusic"), 0.0f);

  struct Case {
    float set, read;
  };
  // Volumes are clamped to -80..20 dB on the way in, so -200 reads back as -80 and 35 as 20, and
  // SetFloat still returns true.
  for (Case c : {Case{-12, -12}, Case{-80, -80}, Case{-200, -80}, Case{35, 20}}) {
    ASSERT_TRUE(mixer.SetFloat("VolumeMusic", c.set));
    EXPECT_EQ(mixer.GetFloat("VolumeMusic"), c.read);
    EXPECT_EQ(music.volumeDb(), c.read);
  }
  EXPECT_NEAR(music.gain(), 10, 1e-4) << "+20 dB, the loudest";
}

TEST(AudioMixer, RejectsDuplicatesAndOtherMixersGroups) {
  eng::AudioMixer mixer, other;
  auto& music = mixer.AddGroup("Music");
  mixer.ExposeVolume("VolumeMusic", music);
  EXPECT_THROW(mixer.AddGroup("Music"), std::invalid_argument);
  // Taken from the start, without any AddGroup call for it.
  EXPECT_THROW(mixer.AddGroup("Master"), std::invalid_argument);
  EXPECT_THROW(mixer.ExposeVolume("VolumeMusic", music), std::invalid_argument);
  EXPECT_THROW(mixer.AddGroup("Stray", &other.master()), std::invalid_argument);
  EXPECT_THROW(mixer.ExposeVolume("VolumeOther", other.master()), std::invalid_argument);
}

}  // namespace
