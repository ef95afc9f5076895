/*
 * Checks which file a store reads when it opens: the save itself, the last good copy beside it, or
 * neither. The tests lay out files by hand in a temporary folder, open a store, and look at its
 * values, its warnings and the files left behind. Damaged content is moved to a numbered name, so
 * it stays readable while the store goes on with the copy or starts empty.
 */
#include <gtest/gtest.h>

#include "engine/storage/save_data.h"
#include "engine/storage/storage_test_support.h"

namespace {

using storage_test::LogCapture;
using storage_test::ReadText;
using storage_test::TempFolder;
using storage_test::WriteText;

class SaveLoad : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder / "save.json"; }
  std::filesystem::path backup() const { return folder / "save.json.bak"; }

  TempFolder folder;
};

TEST_F(SaveLoad, AMissingFileGivesAnEmptyStoreQuietly) {
  LogCapture log;
  eng::SaveData save(file());
  EXPECT_FALSE(save.HasKey("TN_LevelGame"));
  EXPECT_TRUE(log.warnings().empty());
  EXPECT_TRUE(log.errors().empty());
  // Opening a store creates nothing on disk; only a save does.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(SaveLoad, EachWriteKeepsThePreviousFileAsTheLastGoodCopy) {
  eng::SaveData save(file());
  save.SetInt("Lm_Money", 1);
  ASSERT_TRUE(save.Save());
  // The first save has no earlier file to keep, so there is no copy yet.
  EXPECT_FALSE(std::filesystem::exists(backup()));
  save.SetInt("Lm_Money", 2);
  ASSERT_TRUE(save.Save());
  EXPECT_EQ(eng::SaveData(backup()).GetInt("Lm_Money"), 1);
  EXPECT_EQ(eng::SaveData(file()).GetInt("Lm_Money"), 2);
}

// A damaged file is set aside untouched under a new name and the last good copy stands in.
TEST_F(SaveLoad, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  // In turn: no JSON at all, JSON whose top level is an array or a string, an object cut off
  // inside a key, an empty file, and a number too large for a double.
  const char* damaged[] = {"not json", "[1, 2]", "\"text\"", "{\"Lm_Money\": 3, \"TN_Pl", "", "{\"n\": 1e999}"};
  for (const char* text : damaged) {
    TempFolder fresh;
    WriteText(fresh / "save.json", text);
    WriteText(fresh / "save.json.bak", R"({"Lm_Money": 2})");
    LogCapture log;
    eng::SaveData save(fresh / "save.json");
    EXPECT_EQ(save.GetInt("Lm_Money"), 2) << text;
    ASSERT_EQ(log.warnings().size(), 1u) << text;
    EXPECT_NE(log.warnings()[0].find("save.json.damaged.1"), std::string::npos) << log.warnings()[0];
    EXPECT_EQ(ReadText(fresh / "save.json.damaged.1"), text);
    // The damaged file was moved, not copied, so its name is free for the next save.
    EXPECT_FALSE(std::filesystem::exists(fresh / "save.json"));
    // The copy stays the copy until a new file is written whole.
    save.SetInt("Lm_Money", 5);
    ASSERT_TRUE(save.Save());
    // With no save.json in place, this save had nothing to move over the copy, and the damaged
    // text did not replace the good one.
    EXPECT_EQ(ReadText(fresh / "save.json.bak"), R"({"Lm_Money": 2})");
  }
}

TEST_F(SaveLoad, ASetAsideNameAlreadyTakenIsNeverOverwritten) {
  WriteText(folder / "save.json.damaged.1", "first");
  WriteText(file(), "second");
  LogCapture log;
  eng::SaveData save(file());
  EXPECT_EQ(ReadText(folder / "save.json.damaged.1"), "first");
  // The number goes up until a free name is found: 1 is taken, so this file gets 2.
  EXPECT_EQ(ReadText(folder / "save.json.damaged.2"), "second");
}

TEST_F(SaveLoad, WhenTheCopyIsDamagedTooTheStoreStartsEmpty) {
  WriteText(file(), "{");
  WriteText(backup(), "}");
  LogCapture log;
  eng::SaveData save(file());
  EXPECT_FALSE(save.HasKey("Lm_Money"));
  // One warning for each damaged file, the save and its copy.
  EXPECT_EQ(log.warnings().size(), 2u);
  EXPECT_EQ(ReadText(folder / "save.json.damaged.1"), "{");
  EXPECT_EQ(ReadText(folder / "save.json.bak.damaged.1"), "}");
}

// A save stopped between moving the old file aside and moving the new one in leaves the copy.
TEST_F(SaveLoad, AMissingFileBesideItsCopyReadsTheCopy) {
  WriteText(backup(), R"({"Lm_Money": 2})");
  LogCapture log;
  eng::SaveData save(file());
  EXPECT_EQ(save.GetInt("Lm_Money"), 2);
  // Unlike a first start with no files, falling back to the copy is reported, as the newest save
  // may be lost.
  EXPECT_EQ(log.warnings().size(), 1u);
}

TEST_F(SaveLoad, StoredSettingsAreTheSameStoreOnTheirOwnFile) {
  {
    eng::StoredSettings settings(folder / "settings.json");
    settings.SetInt("com.quib.core.analytics.time_in_app", 12);
    ASSERT_TRUE(settings.Save());
  }
  EXPECT_EQ(eng::StoredSettings(folder / "settings.json").GetInt("com.quib.core.analytics.time_in_app"), 12);
  // Saving settings must not create a save.json beside them.
  EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
