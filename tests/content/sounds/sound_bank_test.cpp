/*
 * Checks the sound bank against a table that gives each clip's name, allowed length and peak
 * level. The first test fetches every clip in the table and measures its samples, the second
 * compares the table's names with the bank's own list, and the third shows that a bank keeps a
 * clip once built and that two banks produce the same samples. The table drives the first two
 * tests, so a clip known to only one side makes the name test fail.
 */
#include "content/sounds/sound_bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/sounds/clip_probe.h"
#include "content/sounds/sound_kit.h"
#include "content/sounds/sound_names.h"

namespace sounds = content::sounds;
using namespace clip_probe;

namespace {

// Lengths are in seconds and the peak is in decibels, where 0 dB is a sample value of 1.
struct Expected {
  std::string_view name;
  double minSeconds, maxSeconds;
  float peakDb;
};

constexpr Expected kClips[] = {
    {sounds::kBallLaunch, 0.1, 0.4, sounds::kEffectPeakDb},
    {sounds::kPlayerImpact, 0.2, 0.6, sounds::kEffectPeakDb},
    {sounds::kRivalImpact, 0.2, 0.6, sounds::kEffectPeakDb},
    {sounds::kBombBurst, 0.6, 1.5, sounds::kEffectPeakDb},
    {sounds::kMultiplierX2, 0.4, 1.0, sounds::kEffectPeakDb},
    {sounds::kMultiplierX3, 0.4, 1.0, sounds::kEffectPeakDb},
    {sounds::kMultiplierX5, 0.4, 1.0, sounds::kEffectPeakDb},
    {sounds::kSpring, 0.4, 1.0, sounds::kEffectPeakDb},
    {sounds::kBlockPop, 0.02, 0.1, sounds::kQuietPeakDb},
    {sounds::kGoldPayout, 0.15, 0.5, sounds::kSoftPeakDb},
    {sounds::kButtonClick, 0.01, 0.08, sounds::kEffectPeakDb},
    {sounds::kCardPop, 0.05, 0.25, sounds::kEffectPeakDb},
    {sounds::kPurchase, 0.4, 1.2, sounds::kEffectPeakDb},
    {sounds::kCountdownTick, 0.05, 0.25, sounds::kEffectPeakDb},
    {sounds::kWin, 1.5, 2.5, sounds::kEffectPeakDb},
    {sounds::kLose, 0.8, 2.0, sounds::kEffectPeakDb},
    {sounds::kRankUp, 0.8, 2.0, sounds::kEffectPeakDb},
    {sounds::kExperienceTick, 0.01, 0.05, sounds::kQuietPeakDb},
    {sounds::kLobbyMusic, 8, 16, sounds::kMusicPeakDb},
    {sounds::kMatchMusic, 8, 16, sounds::kMusicPeakDb},
};

TEST(SoundBank, EveryClipIsReadyToShip) {
  sounds::SoundBank bank;
  for (const Expected& expected : kClips) {
    SCOPED_TRACE(expected.name);
    auto clip = bank.Get(expected.name);
    // Stops the whole test on an empty result, since the lines below dereference the clip; the
    // remaining rows then go unchecked.
    ASSERT_TRUE(clip);
    DumpWhenAsked(*clip);
    EXPECT_EQ(clip->name, expected.name);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GE(clip->length(), expected.minSeconds);
    EXPECT_LE(clip->length(), expected.maxSeconds);

    const auto& samples = clip->samples();
    // A peak of 0.5 reads as about -6.02 dB. The tolerance of 0.1 dB allows roughly 1.2 % in
    // amplitude, and a silent clip fails because its logarithm is minus infinity.
    EXPECT_NEAR(20 * std::log10(Peak(samples)), expected.peakDb, 0.1);
    // Ends near zero, so that neither starting nor stopping clicks.
    EXPECT_LT(std::abs(samples.front()), 0.01f);
    EXPECT_LT(std::abs(samples.back()), 0.01f);
    // A mean away from zero would be a constant offset, which uses up headroom without being
    // heard.
    EXPECT_LT(std::abs(Mean(samples)), 2e-3);
  }
}

TEST(SoundBank, KnowsEveryNameOnceAndNoOther) {
  // Both calls to Names() have to refer to the same storage, because the two iterators form one
  // range.
  std::set<std::string_view> listed(sounds::SoundBank::Names().begin(), sounds::SoundBank::Names().end());
  std::set<std::string_view> checked;
  for (const Expected& expected : kClips) checked.insert(expected.name);
  // The set drops repeats, so equal sizes mean that no name is listed twice.
  EXPECT_EQ(listed.size(), sounds::SoundBank::Names().size());
  EXPECT_EQ(listed, checked);

  sounds::SoundBank bank;
  EXPECT_THROW(bank.Get("impact"), std::out_of_range);
  // The number selects a multiplier clip: 3 gives the clip named kMultiplierX3, while 4 has no
  // clip and throws.
  EXPECT_THROW(bank.Multiplier(4), std::out_of_range);
  EXPECT_EQ(bank.Multiplier(3), bank.Get(sounds::kMultiplierX3));
}

TEST(SoundBank, BuildsEachClipOnceAndAlikeEveryTime) {
  sounds::SoundBank bank, other;
  auto impact = bank.Get(sounds::kRivalImpact);
  EXPECT_EQ(bank.Get(sounds::kRivalImpact), impact);
  // The noisy ones show that every noise is seeded.
  for (std::string_view name : {sounds::kRivalImpact, sounds::kBombBurst, sounds::kButtonClick}) {
    // Samples are compared exactly, not within a tolerance, so any difference between the two
    // builds fails.
    EXPECT_EQ(other.Get(name)->samples(), bank.Get(name)->samples()) << name;
  }
}

}  // namespace
