#include <gtest/gtest.h>

#include "content/sounds/clip_probe.h"
#include "content/sounds/sound_bank.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/filters.h"

namespace sounds = content::sounds;
using namespace clip_probe;

namespace {

class SoundCharacter : public ::testing::Test {
 protected:
  /// A stretch of a clip with what lies above `ceilingHz` filtered off.
  std::vector<float> Filtered(std::string_view name, double from, double to, float ceilingHz) {
    auto clip = bank.Get(name);
    auto span = Between(*clip, from, to);
    eng::Wave part{.sampleRate = clip->sampleRate(), .samples = {span.begin(), span.end()}};
    return eng::synth::LowPass(std::move(part), ceilingHz).samples;
  }
  double PitchOf(std::string_view name, double from, double to, float ceilingHz = 20000) {
    return CrossingHz(Filtered(name, from, to, ceilingHz), 48000);
  }

  sounds::SoundBank bank;
};

TEST_F(SoundCharacter, TheSidesLandAFifthApart) {
  // The drop dominates the first tenth of a second, under the splash's brighter noise.
  double player = PitchOf(sounds::kPlayerImpact, 0, 0.1, 1500);
  double rival = PitchOf(sounds::kRivalImpact, 0, 0.1, 1500);
  EXPECT_NEAR(player / rival, 1.5, 0.15);
}

TEST_F(SoundCharacter, MultipliersClimbWithTheirFactor) {
  double x2 = PitchOf(sounds::kMultiplierX2, 0, 0.5);
  double x3 = PitchOf(sounds::kMultiplierX3, 0, 0.5);
  double x5 = PitchOf(sounds::kMultiplierX5, 0, 0.5);
  EXPECT_GT(x3, x2 * 1.2);
  EXPECT_GT(x5, x3 * 1.2);
}

TEST_F(SoundCharacter, TheLosingTuneStepsDown) {
  EXPECT_GT(PitchOf(sounds::kLose, 0.05, 0.3), 1.3 * PitchOf(sounds::kLose, 0.8, 1.4));
}

TEST_F(SoundCharacter, TheSpringWobbles) {
  // Its pitch, read cycle by cycle, swings up and down again and again as it settles. A swing
  // counts once the pitch has come back 4 Hz from its last peak or trough.
  std::vector<double> pitch = CyclePitches(Filtered(sounds::kSpring, 0.05, 0.45, 450), 48000);
  ASSERT_GT(pitch.size(), 60u);
  int turns = 0;
  bool rising = pitch[1] > pitch[0];
  double extreme = pitch[0];
  for (double hz : pitch) {
    if (rising ? hz > extreme : hz < extreme) {
      extreme = hz;
    } else if (std::abs(hz - extreme) > 4) {
      rising = !rising;
      extreme = hz;
      ++turns;
    }
  }
  EXPECT_GE(turns, 6);
}

TEST_F(SoundCharacter, MusicLoopsWithoutASeam) {
  for (std::string_view name : {sounds::kLobbyMusic, sounds::kMatchMusic}) {
    SCOPED_TRACE(name);
    auto clip = bank.Get(name);
    const auto& samples = clip->samples();
    // The jump from the last sample back to the first is no bigger than the steps around it.
    float around = std::max(LargestStep(Between(*clip, 0, 0.01)),
                            LargestStep(Between(*clip, clip->length() - 0.01, clip->length())));
    EXPECT_LE(std::abs(samples.front() - samples.back()), around);
    EXPECT_GT(Peak(Between(*clip, 0, 0.5)), 0.01f) << "the loop starts with a gap";
  }
}

}  // namespace
