#include "content/sounds/music_loop.h"

#include <gtest/gtest.h>

#include "content/sounds/clip_probe.h"
#include "content/sounds/sound_kit.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/synth.h"

namespace sounds = content::sounds;
using namespace clip_probe;

namespace {

TEST(MusicLoop, ANoteOverTheEndComesRoundAtTheStart) {
  // Four beats of 0.5 s; a steady tone from the last beat on runs half a second past the end.
  sounds::MusicLoop loop(120, 4);
  loop.Add(3, eng::synth::Tone(220, 1));
  eng::Wave finished = loop.Finish(5000);

  ASSERT_EQ(finished.samples.size(), 96000u);
  std::span<const float> samples(finished.samples);
  EXPECT_GT(Peak(samples.subspan(0, 12000)), 0.3f) << "the tail did not come round";
  EXPECT_LT(Peak(samples.subspan(36000, 30000)), 1e-3f) << "the middle should be silent";
  EXPECT_NEAR(Peak(samples), eng::DecibelsToGain(sounds::kMusicPeakDb), 1e-4);
  // The tone runs straight through the loop point, so the seam is one ordinary step of it.
  float step = LargestStep(samples.subspan(0, 4800));
  EXPECT_LE(std::abs(samples.front() - samples.back()), step * 1.01f);
}

}  // namespace
