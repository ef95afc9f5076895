/*
 * Runs the file helpers against a temporary data folder and checks their results with the standard
 * library, so that a helper is not confirmed by itself. Paths are relative to that folder, and
 * slashes at either end make no difference. The tests also fix two ways of failing: a missing file
 * reads as empty and is skipped by delete and copy, while a missing folder raises a filesystem
 * error.
 */
#include "core/utilities/quib_files_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/utilities/utilities_fixture.h"

namespace {

using core::QuibFilesUtil;
namespace fs = std::filesystem;

class QuibFilesUtilTest : public test::UtilitiesTest {
 protected:
  // The bytes of a file in the data folder, read past the code under test.
  std::string Raw(const std::string& path) const {
    // Binary mode keeps line ends and byte order marks as they are stored. A file that cannot be
    // opened also reads as empty, so an empty result alone does not prove that the file exists.
    std::ifstream in(Base() + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool Exists(const std::string& path) const { return fs::exists(Base() + "/" + path); }
  // "tree" with files at the top and two levels down.
  void MakeTree(const std::string& root) {
    QuibFilesUtil::Write(root + "/top.txt", "top");
    QuibFilesUtil::Write(root + "/x/y/deep.txt", "deep");
    // An empty folder shows whether a copy handles folders themselves or only the files in them.
    QuibFilesUtil::CreateDirectory(root + "/empty");
  }
};

TEST_F(QuibFilesUtilTest, WritesCreateTheirFoldersAndReplaceTheFile) {
  QuibFilesUtil::Write("/saves/slot1/data.txt", "h\xc3\xa9llo");
  EXPECT_EQ(Raw("saves/slot1/data.txt"), "h\xc3\xa9llo");
  // The shorter text must replace the longer one completely, with no old bytes left after it.
  QuibFilesUtil::Write("saves/slot1/data.txt", "b");
  EXPECT_EQ(QuibFilesUtil::Read("saves/slot1/data.txt"), "b");

  // Each line, the last included, is written with a line feed. Reading does not turn that final
  // line feed into a fourth, empty line.
  QuibFilesUtil::WriteAllLines("lines/a.txt", {"one", "", "two"});
  EXPECT_EQ(Raw("lines/a.txt"), "one\n\ntwo\n");
  EXPECT_EQ(QuibFilesUtil::ReadAllLines("lines/a.txt"), (std::vector<std::string>{"one", "", "two"}));

  // Creating a file that already exists empties it.
  QuibFilesUtil::CreateFile("lines/a.txt");
  EXPECT_TRUE(QuibFilesUtil::IsFileExists("lines/a.txt"));
  EXPECT_EQ(Raw("lines/a.txt"), "");
  QuibFilesUtil::CreateFile("new/empty.txt");
  EXPECT_TRUE(QuibFilesUtil::IsFileExists("new/empty.txt"));

  // With the flag set, the folders above the last segment are created, but the last segment itself
  // is not.
  EXPECT_EQ(QuibFilesUtil::FixRelativePath("/made/by/fix.txt/", true), "made/by/fix.txt");
  EXPECT_TRUE(QuibFilesUtil::IsDirectoryExists("made/by"));
  EXPECT_FALSE(Exists("made/by/fix.txt"));
}

TEST_F(QuibFilesUtilTest, ReadingSplitsEveryLineEndAndDropsAByteOrderMark) {
  // The pair \r\n ends one line, as does a lone \r, and \n\n leaves an empty line between its
  // neighbours. The last line counts although nothing ends it.
  QuibFilesUtil::Write("text.txt", "\xEF\xBB\xBFone\r\ntwo\rthree\n\nfour");
  EXPECT_EQ(QuibFilesUtil::Read("text.txt"), "one\r\ntwo\rthree\n\nfour");
  EXPECT_EQ(QuibFilesUtil::ReadAllLines("text.txt"), (std::vector<std::string>{"one", "two", "three", "", "four"}));
}

TEST_F(QuibFilesUtilTest, MissingFilesReadAsNothingAndCreateNothing) {
  EXPECT_EQ(QuibFilesUtil::Read("none/a.txt"), "");
  EXPECT_TRUE(QuibFilesUtil::ReadAllLines("none/a.txt").empty());
  QuibFilesUtil::DeleteFile("none/a.txt");
  // A missing source is noticed before the target's folder is made, so no empty "copy" folder is
  // left behind.
  QuibFilesUtil::CopyFile("none/a.txt", "copy/a.txt");
  EXPECT_FALSE(Exists("none"));
  EXPECT_FALSE(Exists("copy"));

  QuibFilesUtil::Write("a.txt", "a");
  QuibFilesUtil::DeleteFile("a.txt");
  EXPECT_FALSE(Exists("a.txt"));
}

TEST_F(QuibFilesUtilTest, CopyFileReplacesButNeverCopiesAFileOntoItself) {
  QuibFilesUtil::Write("a.txt", "a");
  QuibFilesUtil::Write("out/b.txt", "old");
  QuibFilesUtil::CopyFile("a.txt", "out/b.txt");
  QuibFilesUtil::CopyFile("a.txt", "new/c.txt");
  EXPECT_EQ(Raw("out/b.txt"), "a");
  EXPECT_EQ(Raw("new/c.txt"), "a");

  // Three spellings of one file. Opening the target for writing would empty the source before it
  // was read, and comparing the texts would not catch "./a.txt".
  for (std::string same : {"a.txt", "/a.txt", "./a.txt"}) {
    EXPECT_NO_THROW(QuibFilesUtil::CopyFile("a.txt", same)) << same;
    EXPECT_EQ(Raw("a.txt"), "a") << same;
  }
}

TEST_F(QuibFilesUtilTest, CopyDirectoryCopiesTheWholeTree) {
  QuibFilesUtil::Write("flat/a.txt", "a");
  QuibFilesUtil::Write("flat/b.txt", "b");
  QuibFilesUtil::CopyDirectory("flat", "out/new");
  EXPECT_EQ(Raw("out/new/a.txt"), "a");
  EXPECT_EQ(Raw("out/new/b.txt"), "b");

  MakeTree("tree");
  // The target folder already exists here: the copy merges into it and replaces the file of the
  // same name.
  QuibFilesUtil::Write("copy/top.txt", "old");
  QuibFilesUtil::CopyDirectory("/tree/", "copy");
  EXPECT_EQ(Raw("copy/top.txt"), "top");
  EXPECT_EQ(Raw("copy/x/y/deep.txt"), "deep");
  EXPECT_TRUE(QuibFilesUtil::IsDirectoryExists("copy/empty"));
}

TEST_F(QuibFilesUtilTest, CopyDirectoryMovesOnlyTheLeadingSourcePath) {
  // The source holds a folder whose path repeats the source's own absolute path.
  std::string source = "d";
  // With a data folder /t, the file lies at /t/d/t/d/f.txt. Replacing each occurrence of /t/d
  // would also change the second one; only the leading one may move to /t/e.
  std::string inner = (Base() + "/d").substr(1) + "/f.txt";
  QuibFilesUtil::Write(source + "/" + inner, "f");
  QuibFilesUtil::CopyDirectory("d", "e");
  EXPECT_EQ(Raw("e/" + inner), "f");
}

TEST_F(QuibFilesUtilTest, CopyingAFolderIntoItselfCopiesItOnce) {
  MakeTree("a");
  // The target lies inside the source, so a copy that picked up its own output would produce a/b/b
  // and could go on without end.
  QuibFilesUtil::CopyDirectory("a", "a/b");
  EXPECT_EQ(Raw("a/b/top.txt"), "top");
  EXPECT_EQ(Raw("a/b/x/y/deep.txt"), "deep");
  EXPECT_FALSE(Exists("a/b/b"));

  // The same rule with the target two levels down: y is copied into z, but z itself is left out of
  // that copy.
  QuibFilesUtil::CopyDirectory("a/b/x", "a/b/x/y/z");
  EXPECT_EQ(Raw("a/b/x/y/z/y/deep.txt"), "deep");
  EXPECT_FALSE(Exists("a/b/x/y/z/y/z"));

  QuibFilesUtil::CopyDirectory("a", "/a/");
  EXPECT_EQ(Raw("a/top.txt"), "top");
}

TEST_F(QuibFilesUtilTest, FolderOperations) {
  QuibFilesUtil::CreateDirectory("p/q/r");
  QuibFilesUtil::CreateDirectory("p/s");
  QuibFilesUtil::Write("p/file.txt", "f");
  // Only direct subfolders are listed, as absolute paths: p/q/r and the file are left out.
  EXPECT_EQ(QuibFilesUtil::GetDirectories("p"), (std::vector<std::string>{Base() + "/p/q", Base() + "/p/s"}));

  QuibFilesUtil::DeleteDirectory("p");
  EXPECT_FALSE(Exists("p"));
}

TEST_F(QuibFilesUtilTest, FileSystemFailuresReachTheCaller) {
  QuibFilesUtil::Write("file.txt", "f");
  EXPECT_THROW(QuibFilesUtil::DeleteDirectory("missing"), fs::filesystem_error);
  // Given a file, the folder delete throws and leaves the file in place.
  EXPECT_THROW(QuibFilesUtil::DeleteDirectory("file.txt"), fs::filesystem_error);
  EXPECT_EQ(Raw("file.txt"), "f");
  EXPECT_THROW(QuibFilesUtil::GetDirectories("missing"), fs::filesystem_error);
  EXPECT_THROW(QuibFilesUtil::CopyDirectory("missing", "copy"), fs::filesystem_error);
  // A file stands where the parent folder would have to be created.
  EXPECT_THROW(QuibFilesUtil::Write("file.txt/inner.txt", "x"), fs::filesystem_error);
  EXPECT_THROW(QuibFilesUtil::Write("", "x"), fs::filesystem_error);  // the data folder itself
}

}  // namespace
