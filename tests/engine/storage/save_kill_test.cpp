#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/storage/save_data.h"
#include "engine/storage/storage_test_support.h"

namespace {

using storage_test::LogCapture;
using storage_test::TempFolder;

// Save n holds the counter n, a text made from n and a check value, so that a file mixed from
// two saves shows.
void Fill(eng::SaveData& save, int n) {
  save.SetInt("counter", n);
  save.SetString("payload", std::string(20000 + n % 7, static_cast<char>('a' + n % 26)));
  save.SetInt("check", n * 3);
}

/// Writes save after save, from the one on disk onwards, and says so through `ready` after the
/// first; it never returns.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int ready) {
  eng::Log::SetEcho(false);
  eng::SaveData save(file);
  for (int n = save.GetInt("counter") + 1;; ++n) {
    Fill(save, n);
    if (!save.Save()) _exit(2);
    if (ready >= 0) {
      char byte = 1;
      if (write(ready, &byte, 1) != 1) _exit(3);
      close(ready);
      ready = -1;
    }
  }
}

// A process killed at random moments while it saves leaves a whole save every time, and never
// an older one than the last it finished.
TEST(SaveKilled, AKillAtARandomMomentLeavesAWholeSave) {
  TempFolder folder;
  const auto file = folder / "save.json";
  std::mt19937 random(20240131);
  int last = 0;
  for (int round = 0; round < 30; ++round) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      WriteForever(file, pipe_ends[1]);
    }
    close(pipe_ends[1]);
    char byte = 0;
    ASSERT_EQ(read(pipe_ends[0], &byte, 1), 1) << "the writer stopped before its first save";
    close(pipe_ends[0]);
    // Spin a random while, so that the kill lands anywhere in the cycle of a save.
    volatile std::uint64_t spin = 0;
    for (std::uint64_t end = random() % 3'000'000; spin < end;) spin = spin + 1;
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);

    LogCapture quiet;
    eng::SaveData save(file);
    int n = save.GetInt("counter");
    EXPECT_GT(n, last) << "round " << round;
    EXPECT_EQ(save.GetInt("check"), n * 3) << "round " << round;
    EXPECT_EQ(save.GetString("payload"), std::string(20000 + n % 7, static_cast<char>('a' + n % 26)));
    EXPECT_TRUE(quiet.errors().empty());
    last = n;
  }
}

}  // namespace
