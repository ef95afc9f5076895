/*
 * Judges generated sound by measuring its samples: zero crossings stand for pitch, peaks for
 * loudness and ToneLevel for how much of one frequency is left. Generators such as Tone, Sweep and
 * Noise make waves, which the envelope, mixing and filter functions then turn into new ones.
 * Constant waves from Ones serve as input where only the change in level matters. The last test
 * covers AudioClip, which can be built from a wave or from raw samples.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_probe.h"
#include "engine/audio/filters.h"

using namespace audio_probe;
namespace synth = eng::synth;

namespace {

constexpr int kRate = 48000;

/// A steady level of 1, to see what an edit does to the loudness alone.
eng::Wave Ones(float seconds) { return {kRate, std::vector<float>(std::size_t(seconds * kRate), 1.0f)}; }

TEST(Synth, TonesHaveTheirFrequencyAndStartAtZero) {
  for (auto waveform : {eng::Waveform::Sine, eng::Waveform::Square, eng::Waveform::Triangle, eng::Waveform::Saw}) {
    SCOPED_TRACE(static_cast<int>(waveform));
    eng::Wave tone = synth::Tone(300, 0.5f, waveform);
    EXPECT_EQ(tone.samples.size(), 24000u);
    // A cycle crosses zero twice, and half a second at 300 Hz holds 150 cycles, hence 300
    // crossings.
    EXPECT_NEAR(ZeroCrossings(tone.samples), 300, 2);
    EXPECT_NEAR(Peak(tone.samples), 1, 0.01);
    // A square wave jumps between its two levels, so it has no rise from zero to check.
    if (waveform != eng::Waveform::Square) {
      EXPECT_NEAR(tone.samples[0], 0, 1e-6);
      EXPECT_GT(tone.samples[1], 0);
    }
  }
}

TEST(Synth, SweepGlidesEvenlyInPitch) {
  eng::Wave sweep = synth::Sweep(200, 800, 1);
  // 4800 samples are a tenth of a second.
  std::vector<float> first(sweep.samples.begin(), sweep.samples.begin() + 4800);
  std::vector<float> last(sweep.samples.end() - 4800, sweep.samples.end());
  // Two octaves in a second: 2^0.1 higher each tenth; 200 Hz near the start, 800 near the end.
  EXPECT_NEAR(ZeroCrossings(first) / 0.1 / 2, 200 * std::pow(2, 0.1), 5);
  // Dividing by 0.1 s and by two crossings a cycle gives the average frequency of the window. It
  // is compared with the pitch at the window's middle, 0.05 s from the end, where the sweep is a
  // factor of 4^0.05 = 2^0.1 away from its limit: about 746 Hz here and 214 Hz in the first
  // window.
  EXPECT_NEAR(ZeroCrossings(last) / 0.1 / 2, 800 / std::pow(2, 0.1), 8);
  // Adding up 200 * 4^t over one second gives 200 * 3 / ln 4, about 433 cycles, with two crossings
  // each.
  EXPECT_NEAR(ZeroCrossings(sweep.samples), 2 * 200 * 3 / std::log(4), 3);
}

TEST(Synth, NoiseFollowsItsSeed) {
  eng::Wave a = synth::Noise(0.1f, 7), b = synth::Noise(0.1f, 7), c = synth::Noise(0.1f, 8);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
  EXPECT_LE(Peak(a.samples), 1);
  EXPECT_GT(Peak(a.samples), 0.9);
}

TEST(Synth, EnvelopesShapeTheLoudness) {
  eng::Wave shaped = synth::ApplyEnvelope(Ones(1), {.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.2f});
  auto at = [&](double seconds) { return shaped.samples[std::size_t(seconds * kRate)]; };
  struct Case {
    double seconds, level;
  };
  // The attack ends at 0.1 s and the decay at 0.3 s; the level then holds at 0.5 until the
  // release, which fills the last 0.2 s of the wave. So 0.2 s is halfway down the decay, (1 + 0.5)
  // / 2 = 0.75, and 0.9 s is halfway through the release, 0.25.
  for (Case c : {Case{0, 0}, Case{0.05, 0.5}, Case{0.1, 1}, Case{0.2, 0.75}, Case{0.5, 0.5}, Case{0.9, 0.25}}) {
    EXPECT_NEAR(at(c.seconds), c.level, 1e-3) << c.seconds;
  }
  EXPECT_NEAR(shaped.samples.back(), 0, 1e-3);

  // The second argument is a half-life: the level halves every 0.25 s.
  eng::Wave struck = synth::Decay(Ones(1), 0.25f);
  EXPECT_NEAR(struck.samples[std::size_t(0.25 * kRate)], 0.5, 1e-3);
  EXPECT_NEAR(struck.samples[std::size_t(0.5 * kRate)], 0.25, 1e-3);
}

TEST(Synth, MixConcatAndNormalize) {
  // The second wave enters at 0.25 s with gain 0.5, so the result lasts 0.75 s. The samples read
  // at 0.125, 0.375 and 0.625 s have the first wave alone, both, and the second alone. The sum of
  // 1.5 is not clipped to 1.
  eng::Wave mixed = synth::Mix(Ones(0.5f), Ones(0.5f), 0.25f, 0.5f);
  EXPECT_NEAR(mixed.seconds(), 0.75, 1e-4);
  EXPECT_FLOAT_EQ(mixed.samples[kRate / 8], 1);
  EXPECT_FLOAT_EQ(mixed.samples[kRate * 3 / 8], 1.5f);
  EXPECT_FLOAT_EQ(mixed.samples[kRate * 5 / 8], 0.5f);

  EXPECT_NEAR(synth::Concat(Ones(0.5f), synth::Silence(0.25f)).seconds(), 0.75, 1e-4);
  EXPECT_NEAR(Peak(synth::Normalize(synth::Gain(synth::Tone(100, 0.1f), 3), 0.8f).samples), 0.8, 1e-5);
  // Silence has a peak of 0, which cannot be scaled up to a target; it has to stay silent and not
  // turn into NaN.
  EXPECT_EQ(Peak(synth::Normalize(synth::Silence(0.1f)).samples), 0);
  // Waves of different sample rates are refused, not resampled.
  EXPECT_THROW(synth::Mix(Ones(0.1f), synth::Silence(0.1f, 22050)), std::invalid_argument);
}

TEST(Filters, PassTheirBandAndSoftenTheOther) {
  struct Case {
    const char* name;
    bool low;
    float hz;
    double level;
    double tolerance;
  };
  // 0.707 is 1/√2, the usual -3 dB at a filter's corner. 8000 Hz and 125 Hz each lie a factor of 8
  // beyond it, where a second-order slope leaves about 1/8² = 0.016.
  const Case cases[] = {
      {"low pass keeps the low", true, 100, 1, 0.01},          {"low pass at its corner", true, 1000, 0.707, 0.01},
      {"low pass softens the high", true, 8000, 0.016, 0.005}, {"high pass keeps the high", false, 8000, 1, 0.01},
      {"high pass at its corner", false, 1000, 0.707, 0.01},   {"high pass softens the low", false, 125, 0.016, 0.005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Wave tone = synth::Tone(c.hz, 1);
    eng::Wave out = c.low ? synth::LowPass(tone, 1000) : synth::HighPass(tone, 1000);
    // Leaves out the first half second, in which the filter is still settling from its start.
    std::vector<float> settled(out.samples.begin() + kRate / 2, out.samples.end());
    EXPECT_NEAR(ToneLevel(settled, c.hz, kRate), c.level, c.tolerance);
  }
}

TEST(AudioClip, HoldsMonoOrStereoSamples) {
  // Samples are divided by 32768, so -32768 becomes exactly -1 and 16384 becomes 0.5. The four
  // interleaved values make two stereo frames.
  const std::int16_t pcm[] = {-32768, 16384, 0, 8192};
  auto stereo = eng::AudioClip::FromInt16("pcm", pcm, 2, 8000);
  EXPECT_EQ(stereo->frames(), 2u);
  EXPECT_FLOAT_EQ(stereo->length(), 2.0f / 8000);
  EXPECT_EQ(stereo->samples(), (std::vector<float>{-1, 0.5f, 0, 0.25f}));

  eng::AudioClip mono("tone", synth::Tone(440, 0.5f, eng::Waveform::Sine, 22050));
  EXPECT_EQ(mono.channels(), 1);
  EXPECT_EQ(mono.sampleRate(), 22050);
  EXPECT_FLOAT_EQ(mono.length(), 0.5f);

  // Refused in turn: three channels, three samples that do not fill whole stereo frames, and a
  // sample rate of zero.
  EXPECT_THROW(eng::AudioClip("bad", {0, 0}, 3, 48000), std::invalid_argument);
  EXPECT_THROW(eng::AudioClip("bad", {0, 0, 0}, 2, 48000), std::invalid_argument);
  EXPECT_THROW(eng::AudioClip("bad", {0}, 1, 0), std::invalid_argument);
}

}  // namespace
