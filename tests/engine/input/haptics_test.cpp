/*
 * Checks which presets the haptics subsystem accepts, both with its switch off and on a machine
 * that may have no vibration device. Results are read back through lastPlayed and playedCount, so
 * the first test needs no hardware and doesn't open a device.
 */
#include "engine/input/haptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace {

using eng::HapticPreset;

TEST(Haptics, GlobalSwitchSilencesEveryPreset) {
  eng::Engine engine({});
  auto& haptics = engine.Add(std::make_unique<eng::Haptics>());
  EXPECT_TRUE(haptics.enabled());
  haptics.Play(HapticPreset::LightImpact);
  EXPECT_EQ(haptics.lastPlayed(), HapticPreset::LightImpact);

  haptics.SetEnabled(false);
  for (auto preset : {HapticPreset::SoftImpact, HapticPreset::Success, HapticPreset::HeavyImpact}) {
    haptics.Play(preset);
  }
  EXPECT_EQ(haptics.lastPlayed(), HapticPreset::LightImpact);
  EXPECT_EQ(haptics.playedCount(), 1);

  haptics.SetEnabled(true);
  haptics.Play(HapticPreset::SoftImpact);
  EXPECT_EQ(haptics.lastPlayed(), HapticPreset::SoftImpact);
  EXPECT_EQ(haptics.playedCount(), 2);
}

TEST(Haptics, WithoutADeviceItSaysSoOnceAndPlaysOn) {
  eng::Engine engine({});
  auto& haptics = engine.Add(std::make_unique<eng::Haptics>());
  std::vector<std::string> lines;
  int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view line) {
    // The prefix matters for Info lines alone: a line of another level from any part of the engine
    // is collected too and would break the count of one.
    if (level != eng::LogLevel::Info || line.starts_with("haptics")) lines.emplace_back(line);
  });
  haptics.Open();
  haptics.Open();
  for (int frame = 0; frame < 30; ++frame) {
    haptics.Play(HapticPreset::Failure);  // a pattern whose later pulses fall due in later frames
    engine.Frame();
  }
  // The sink writes to a local vector by reference and GTEST_SKIP returns at once, so it is
  // removed before the skip.
  eng::Log::RemoveSink(sink);
  if (haptics.hasDevice()) GTEST_SKIP() << "this machine has a vibration device";
  EXPECT_EQ(lines.size(), 1u) << "one info line, no warning";
  EXPECT_EQ(haptics.playedCount(), 30);
}

}  // namespace
