#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/save_data.h"
#include "engine/storage/storage_test_support.h"

namespace {

using storage_test::FaultFileSystem;
using storage_test::LogCapture;
using storage_test::Step;
using storage_test::StepName;
using storage_test::TempFolder;

constexpr std::size_t kWritePiece = 256;

// Save number n holds level n, a text long enough that writing it takes many cut-down writes,
// and a check value that ties the two together.
void Fill(eng::SaveData& save, int level) {
  save.SetInt("TN_LevelGame", level);
  save.SetString("payload", std::string(4000, static_cast<char>('a' + level)));
  save.SetInt("check", level * 1000);
}

/// The level of the save in `file`, failing the test unless the save is whole.
int LevelIn(const std::filesystem::path& file) {
  LogCapture quiet;
  eng::SaveData save(file);
  int level = save.GetInt("TN_LevelGame", -1);
  EXPECT_EQ(save.GetInt("check"), level * 1000) << file;
  EXPECT_EQ(save.GetString("payload"), std::string(4000, static_cast<char>('a' + level))) << file;
  return level;
}

std::shared_ptr<FaultFileSystem> CuttingFileSystem() {
  auto files = std::make_shared<FaultFileSystem>();
  files->CutWritesTo(kWritePiece);
  return files;
}

/// A folder whose save.json holds save 1 and whose last good copy holds save 0.
std::unique_ptr<TempFolder> FolderWithOldSave() {
  auto folder = std::make_unique<TempFolder>();
  eng::SaveData old(*folder / "save.json");
  Fill(old, 0);
  EXPECT_TRUE(old.Save());
  Fill(old, 1);
  EXPECT_TRUE(old.Save());
  return folder;
}

int StepsOfASave() {
  auto folder = FolderWithOldSave();
  auto counting = CuttingFileSystem();
  eng::SaveData save(*folder / "save.json", counting);
  Fill(save, 2);
  EXPECT_TRUE(save.Save());
  return counting->steps();
}

// A kill after each step of a save (every later step does nothing): save.json then reads as
// the old save or the new one, and once the new one has appeared it stays.
TEST(SaveInterrupted, AKillAtAnyStepLeavesTheOldOrTheNewSave) {
  int steps = StepsOfASave();
  ASSERT_GT(steps, 20);  // open, many writes, fsync, close, two renames, folder fsync
  int lastLevel = 1;
  for (int done = 0; done <= steps; ++done) {
    auto folder = FolderWithOldSave();
    auto killed = CuttingFileSystem();
    {
      LogCapture quiet;
      eng::SaveData save(*folder / "save.json", killed);
      killed->StopAfter(done);
      Fill(save, 2);
      EXPECT_EQ(save.Save(), done == steps) << done;
    }
    int level = LevelIn(*folder / "save.json");
    EXPECT_TRUE(level == 1 || level == 2) << "after " << done << " steps: " << level;
    EXPECT_GE(level, lastLevel) << "the new save appeared, then went, after " << done << " steps";
    lastLevel = level;
  }
  EXPECT_EQ(lastLevel, 2);
}

// A step that fails (a write that fills the disk takes half its bytes first) leaves the old or
// the new save, logs one error naming the step and the reason, and the next try writes the new
// save with a whole last good copy beside it. The temporary file of the failed write is gone, so
// that a full disk is not left fuller.
TEST(SaveInterrupted, AFailedStepLeavesTheOldOrTheNewSaveAndTheNextTryWrites) {
  struct Case {
    Step step;
    int call;
    std::errc error;
  };
  const Case cases[] = {
      {Step::Open, 1, std::errc::no_space_on_device},
      {Step::Open, 1, std::errc::permission_denied},
      {Step::Write, 1, std::errc::no_space_on_device},
      {Step::Write, 9, std::errc::no_space_on_device},
      {Step::Write, 3, std::errc::io_error},
      {Step::Fsync, 1, std::errc::no_space_on_device},
      {Step::Fsync, 1, std::errc::io_error},
      {Step::Close, 1, std::errc::no_space_on_device},
      {Step::Rename, 1, std::errc::io_error},
      {Step::Rename, 2, std::errc::io_error},
      {Step::Rename, 2, std::errc::no_space_on_device},
      {Step::FsyncFolder, 1, std::errc::io_error},
  };
  for (const auto& test : cases) {
    std::string reason = std::string(StepName(test.step)) + ": " + std::make_error_code(test.error).message();
    std::string name = reason + " at call " + std::to_string(test.call);
    auto folder = FolderWithOldSave();
    auto failing = CuttingFileSystem();
    LogCapture log;
    eng::SaveData save(*folder / "save.json", failing);
    failing->FailAt(test.step, test.call, test.error);
    Fill(save, 2);
    EXPECT_FALSE(save.Save()) << name;
    ASSERT_EQ(log.errors().size(), 1u) << name;
    EXPECT_NE(log.errors()[0].find(reason), std::string::npos) << log.errors()[0];
    int level = LevelIn(*folder / "save.json");
    EXPECT_TRUE(level == 1 || level == 2) << name << ": " << level;
    EXPECT_FALSE(std::filesystem::exists(*folder / "save.json.tmp")) << name << ": the failed write is removed";

    EXPECT_TRUE(save.Save()) << name;
    EXPECT_EQ(LevelIn(*folder / "save.json"), 2) << name;
    int copy = LevelIn(*folder / "save.json.bak");
    EXPECT_TRUE(copy == 1 || copy == 2) << name << ": " << copy;
  }
}

}  // namespace
