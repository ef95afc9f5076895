/*
 * Fixes how a relative path is trimmed, taken apart and joined to a base folder, and which paths
 * are refused because they could lead out of it. The base is the data folder, except on the editor
 * platform, where it is the folder that holds the assets. The file helpers refuse the same paths,
 * so the refusal test calls them too and then looks at the disk for traces.
 */
#include "core/utilities/quib_path_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utilities/quib_files_util.h"
#include "core/utilities/utilities_fixture.h"

namespace {

using core::QuibFilesUtil;
using core::QuibPathUtil;
namespace fs = std::filesystem;

class QuibPathUtilTest : public test::UtilitiesTest {};

TEST_F(QuibPathUtilTest, TextOperations) {
  struct Case {
    std::string path, fixed, lastSegment;
  };
  // At most one slash is removed from each end, so "//a" keeps one and still looks absolute. A
  // lone "/" becomes empty.
  for (const auto& [path, fixed, lastSegment] :
       {Case{"/a/b/", "a/b", "b"}, Case{"/", "", ""}, Case{"//a", "/a", "a"}, Case{"a", "a", "a"}, Case{"", "", ""},
        Case{"/saves/slot1/", "saves/slot1", "slot1"}}) {
    EXPECT_EQ(QuibPathUtil::FixRelativePath(path), fixed) << path;
    EXPECT_EQ(QuibPathUtil::GetPathDirectoryName(path), lastSegment) << path;
  }
  // Lists each parent from the outermost inwards, the order in which they would have to be
  // created. The last segment is taken as a file name and left out.
  EXPECT_EQ(QuibPathUtil::GetDirectoriesOutOfPath("a/b/c.txt"), (std::vector<std::string>{"a", "a/b"}));
  EXPECT_TRUE(QuibPathUtil::GetDirectoriesOutOfPath("c.txt").empty());
  EXPECT_EQ(QuibPathUtil::GetDirectoryPath("saves/slot1/data.json"), "saves/slot1");
  EXPECT_EQ(QuibPathUtil::GetDirectoryPath("data.json"), "");
}

TEST_F(QuibPathUtilTest, PathsLieInTheDataFolder) {
  EXPECT_EQ(QuibPathUtil::ConvertRelativeToAbsolutePath("/saves/slot1.json"), Base() + "/saves/slot1.json");
  EXPECT_EQ(QuibPathUtil::GetFileName("saves/slot1.json"), "slot1.json");
  EXPECT_EQ(QuibPathUtil::GetFileNameWithoutExtension("saves/slot1.json"), "slot1");
  EXPECT_EQ(QuibPathUtil::GetExtension("saves/slot1.json"), ".json");
  EXPECT_EQ(QuibPathUtil::GetExtension("saves/slot1"), "");

  fs::create_directories(Base() + "/saves");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // checks below.
  std::ofstream(Base() + "/saves/slot1.json") << "{}";
  EXPECT_TRUE(QuibPathUtil::IsFileExists("saves/slot1.json"));
  // Each check is true for its own kind only: a folder is not a file, and a file is not a folder.
  EXPECT_FALSE(QuibPathUtil::IsFileExists("saves"));
  EXPECT_TRUE(QuibPathUtil::IsDirectoryExists("/saves/"));
  EXPECT_FALSE(QuibPathUtil::IsDirectoryExists("saves/slot1.json"));
  EXPECT_FALSE(QuibPathUtil::IsDirectoryExists("missing"));
}

TEST_F(QuibPathUtilTest, PathsThatCouldLeaveTheBaseFolderAreRefused) {
  std::ofstream(Base() + "/kept.txt") << "kept";
  // "a/.." would only lead back to the base folder and is refused all the same. "//etc/x" is still
  // absolute after one slash is trimmed. The last entry needs its length of 10 spelled out,
  // because its zero byte would otherwise end the text after "x".
  const std::string refused[] = {"..",   "../x",           "/../x",   "a/../../x",
                                 "a/..", "a/b/../../../x", "//etc/x", std::string("x\0/../../y", 10)};
  for (const std::string& path : refused) {
    EXPECT_THROW(QuibPathUtil::ConvertRelativeToAbsolutePath(path), std::invalid_argument) << path;
    // A question about such a path throws as well, so it cannot be confused with a plain "does not
    // exist".
    EXPECT_THROW(QuibPathUtil::IsFileExists(path), std::invalid_argument) << path;
    EXPECT_THROW(QuibFilesUtil::Write(path, "x"), std::invalid_argument) << path;
    // The source is a valid, existing file, so the exception can only come from the target.
    EXPECT_THROW(QuibFilesUtil::CopyFile("kept.txt", path), std::invalid_argument) << path;
    EXPECT_THROW(QuibFilesUtil::CopyDirectory(path, "copy"), std::invalid_argument) << path;
    EXPECT_THROW(QuibFilesUtil::DeleteDirectory(path), std::invalid_argument) << path;
  }
  // Nothing was made or removed, neither in the data folder nor beside it.
  std::vector<std::string> inData, beside;
  // Refusal has to come before any work on the disk: even the valid target "copy" must not have
  // been created.
  for (const auto& entry : fs::directory_iterator(Base())) inData.push_back(entry.path().filename().string());
  for (const auto& entry : fs::directory_iterator(folder.path())) beside.push_back(entry.path().filename().string());
  EXPECT_EQ(inData, std::vector<std::string>{"kept.txt"});
  EXPECT_EQ(beside, std::vector<std::string>{"data"});

  // Names that only look like a step up are ordinary names.
  for (std::string path : {"..a/b.txt", "a../b.txt", ".../b.txt", "./c.txt"}) {
    QuibFilesUtil::Write(path, "fine");
    EXPECT_EQ(QuibFilesUtil::Read(path), "fine") << path;
  }
}

TEST(QuibPathUtilEditorTest, TheBaseFolderIsTheProjectFolder) {
  test::TempFolder folder;
  // The trailing slash matters: the standard parent of "project/assets/" is "project/assets", one
  // level short of the project folder.
  for (std::string assets : {"project/assets", "project/assets/"}) {
    eng::EngineConfig config;
    config.platform = eng::PlatformKind::Editor;
    // Set to a different folder to show that the editor does not use it as the base.
    config.dataDir = folder / "device";
    config.assetsDir = folder.path() / assets;
    eng::Engine engine(config);
    EXPECT_EQ(QuibPathUtil::ConvertRelativeToAbsolutePath("a.txt"), (folder / "project").string() + "/a.txt");
  }
}

TEST(QuibPathUtilNoFolderTest, AnEngineWithoutADataFolderIsAnError) {
  eng::Engine engine{eng::EngineConfig{}};
  // A different exception type from the one for refused paths: here the engine's setup is at
  // fault, not the argument.
  EXPECT_THROW(QuibPathUtil::ConvertRelativeToAbsolutePath("a.txt"), std::logic_error);
}

}  // namespace
