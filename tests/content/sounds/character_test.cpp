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
  /// The pitch of a clip's stretch, with what lies above `ceilingHz` filtered off first.
  double PitchOf(std::string_view name, double from, double to, float ceilingHz = 20000) {
    auto clip = bank.Get(name);
    eng::Wave part{.sampleRate = clip->sampleRate()};
    auto span = Between(*clip, from, to);
    part.samples.assign(span.begin(), span.end());
    return CrossingHz(eng::synth::LowPass(std::move(part), ceilingHz).samples, clip->sampleRate());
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
  // Its pitch turns between rising and falling several times as it settles.
  int turns = 0;
  double before = 0, last = 0;
  for (double at = 0.05; at < 0.45; at += 0.02) {
    double pitch = PitchOf(sounds::kSpring, at, at + 0.02, 1000);
    if (last != 0 && before != 0 && (pitch - last) * (last - before) < 0) ++turns;
    before = last;
    last = pitch;
  }
  EXPECT_GE(turns, 4);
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
