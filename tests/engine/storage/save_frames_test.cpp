/*
 * Checks when a store that belongs to an engine writes itself to disk: at the end of a frame, on
 * pause, on shutdown and after a failed write. The tests change values through `save`, run frames,
 * and then compare the number of file opens with what a separate store reads from the same path.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/storage/save_data.h"
#include "engine/storage/storage_test_support.h"

namespace {

using storage_test::FaultFileSystem;
using storage_test::LogCapture;
using storage_test::Step;
using storage_test::TempFolder;

// The store as the engine runs it: a subsystem whose changes reach the disk at the frame's end.
class SaveFrames : public ::testing::Test {
 protected:
  // One write of the store opens one file, so the opens count the writes.
  int writes() const { return files->calls(Step::Open); }
  int LevelOnDisk() const {
    LogCapture quiet;
    // This second store does not go through `files`, so looking at the disk does not add to
    // writes().
    return eng::SaveData(folder / "save.json").GetInt("TN_LevelGame", -1);
  }

  // The order of these members matters: each initializer uses the ones above it, and the folder is
  // destroyed last, after the engine's final write.
  TempFolder folder;
  std::shared_ptr<FaultFileSystem> files = std::make_shared<FaultFileSystem>();
  std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>(eng::EngineConfig{.dataDir = folder.path()});
  // Refers to an object the engine owns, so it must not be used once the engine is reset.
  eng::SaveData& save = engine->Add(std::make_unique<eng::SaveData>(folder / "save.json", files));
};

TEST_F(SaveFrames, ChangesAreWrittenOnceAtTheEndOfTheirFrameOnly) {
  engine->RunFrames(3);
  EXPECT_EQ(writes(), 0);

  save.SetInt("TN_LevelGame", 4);
  save.SetInt("TN_PlayerGold", 10);
  EXPECT_EQ(LevelOnDisk(), -1);
  engine->Frame();
  EXPECT_EQ(writes(), 1);
  EXPECT_EQ(LevelOnDisk(), 4);

  // Setting what is already stored, or deleting what is not, changes nothing.
  save.SetInt("TN_LevelGame", 4);
  save.DeleteKey("absent");
  engine->RunFrames(3);
  EXPECT_EQ(writes(), 1);

  save.SetInt("TN_LevelGame", 5);
  EXPECT_TRUE(save.Save());
  EXPECT_EQ(writes(), 2);
  engine->Frame();
  // The explicit Save() already wrote the change, so the frame's end finds nothing to do.
  EXPECT_EQ(writes(), 2);
}

TEST_F(SaveFrames, QuitAndGoingToTheBackgroundWriteWhatChanged) {
  save.SetInt("TN_LevelGame", 6);
  engine->SetPaused(true);
  EXPECT_EQ(LevelOnDisk(), 6);
  engine->SetPaused(false);

  save.SetInt("TN_LevelGame", 7);
  // Destroying the engine without another frame still has to write the 7.
  engine.reset();
  EXPECT_EQ(LevelOnDisk(), 7);
}

// A failing disk is logged once, tried again after a growing number of frames, and the store
// writes as soon as the disk takes it again.
TEST_F(SaveFrames, AFailedWriteIsRetriedWithABackOffAndLoggedOnce) {
  LogCapture log;
  files->FailAt(Step::Open, 1, std::errc::no_space_on_device, 1000);
  save.SetInt("TN_LevelGame", 8);
  engine->Frame();
  EXPECT_EQ(writes(), 1);
  engine->RunFrames(eng::SaveData::kFirstRetryFrames - 1);
  EXPECT_EQ(writes(), 1);
  engine->Frame();
  EXPECT_EQ(writes(), 2);
  // The second wait is twice the first: the tries fall on the first frame, kFirstRetryFrames
  // later, and 2 * kFirstRetryFrames after that.
  engine->RunFrames(2 * eng::SaveData::kFirstRetryFrames);
  EXPECT_EQ(writes(), 3);
  engine->RunFrames(100 * eng::SaveData::kLongestRetryFrames);
  // Once the wait has reached its longest, 100 such waits allow about 100 tries; the 5 leaves room
  // for the shorter waits on the way there.
  EXPECT_LE(writes(), 3 + 100 + 5);
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(LevelOnDisk(), -1);

  files->Heal();
  // The next try can be a full longest wait away, so this many frames must be enough.
  engine->RunFrames(eng::SaveData::kLongestRetryFrames);
  EXPECT_EQ(LevelOnDisk(), 8);
  EXPECT_EQ(log.errors().size(), 1u);
  int written = writes();
  engine->RunFrames(eng::SaveData::kLongestRetryFrames);
  EXPECT_EQ(writes(), written);
}

TEST_F(SaveFrames, StoredSettingsAreASubsystemOfTheirOwn) {
  auto& settings = engine->Add(std::make_unique<eng::StoredSettings>(folder / "settings.json"));
  EXPECT_EQ(engine->Find<eng::StoredSettings>(), &settings);
  EXPECT_EQ(engine->Find<eng::SaveData>(), &save);
  settings.SetInt("com.quib.core.analytics.time_in_app", 30);
  engine->Frame();
  EXPECT_EQ(eng::StoredSettings(folder / "settings.json").GetInt("com.quib.core.analytics.time_in_app"), 30);
  // The settings went to their own file and did not make the unchanged save write.
  EXPECT_EQ(writes(), 0);
}

}  // namespace
