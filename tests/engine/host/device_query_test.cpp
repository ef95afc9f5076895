/*
 * Checks what the engine reports about its surroundings: processor, system, graphics and the
 * user's data folder. The parsers take file contents as text, so they are tested with fixed
 * samples, while the queries run against the real machine and can only be held to lower limits.
 * Graphics facts need an open display first. The folder test redirects environment variables
 * through ScopedEnv, which puts them back afterwards.
 */
#include "engine/host/device_query.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/host/data_folder.h"
#include "engine/render/display.h"

namespace {

TEST(DeviceQuery, ParsesCpuinfoOfBothKinds) {
  constexpr const char* kPc =
      "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Example CPU @ 3.00GHz\ncpu MHz\t\t: 2995.212\n\n"
      "processor\t: 1\nmodel name\t: Example CPU @ 3.00GHz\ncpu MHz\t\t: 3400.000\n";
  constexpr const char* kPhone = "processor\t: 0\nBogoMIPS\t: 38.40\nCPU part\t: 0xd05\nHardware\t: Example SoC\n";
  eng::CpuFacts pc = eng::ParseCpuInfo(kPc);
  EXPECT_EQ(pc.type, "Example CPU @ 3.00GHz");
  // The processors report different speeds; the result is the 3400 of the second, not the 2995.212
  // of the first.
  EXPECT_EQ(pc.frequencyMhz, 3400);
  eng::CpuFacts phone = eng::ParseCpuInfo(kPhone);
  // With no "model name" line, the type comes from "Hardware". Without "cpu MHz" the frequency
  // stays 0, and BogoMIPS is not taken in its place.
  EXPECT_EQ(phone.type, "Example SoC");
  EXPECT_EQ(phone.frequencyMhz, 0);
  EXPECT_EQ(eng::ParseCpuInfo("").type, "");
}

TEST(DeviceQuery, ReadsThePrettyOsName) {
  EXPECT_EQ(
      eng::ParseOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"),
      "Debian GNU/Linux 12 (bookworm)");
  // Without PRETTY_NAME the result is empty; ID is no substitute.
  EXPECT_EQ(eng::ParseOsRelease("ID=none\n"), "");
}

TEST(DeviceQuery, DescribesThisMachine) {
  eng::DeviceInfo info = eng::QueryDevice();
  EXPECT_GE(info.processorCount, 1);
  EXPECT_GT(info.systemMemoryMb, 0);
  EXPECT_FALSE(info.operatingSystem.empty());
  EXPECT_EQ(eng::CurrentPlatform(), eng::PlatformKind::Desktop);
  EXPECT_EQ(info.deviceType, eng::DeviceType::Desktop);
  EXPECT_EQ(info.graphicsApi, eng::GraphicsApi::None) << "known only once a context is asked";
}

TEST(DeviceQuery, AsksTheGraphicsContext) {
  eng::Engine engine({});
  eng::Display display({.offscreen = true, .samples = 0});
  // Has to come before QueryGraphics, since OpenGL answers queries only when a context is current.
  display.Open();
  eng::DeviceInfo info;
  eng::QueryGraphics(info);
  EXPECT_NE(info.graphicsDeviceName, "unknown");
  EXPECT_NE(info.graphicsDeviceVendor, "unknown");
  EXPECT_TRUE(info.graphicsDeviceVersion.starts_with("OpenGL ES 3")) << info.graphicsDeviceVersion;
  EXPECT_GE(info.maxTextureSize, 2048);
  EXPECT_GE(info.graphicsShaderLevel, 30);
  EXPECT_EQ(info.graphicsApi, eng::GraphicsApi::OpenGLES3);
  EXPECT_EQ(info.npotSupport, eng::NpotSupport::Full);
  EXPECT_GE(info.supportedRenderTargetCount, 4) << "OpenGL ES 3 guarantees four colour attachments";
  EXPECT_TRUE(info.supportsShadows);
  // Compute shaders arrived with OpenGL ES 3.1, shader level 31.
  EXPECT_EQ(info.supportsComputeShaders, info.graphicsShaderLevel >= 31);
}

/// Sets an environment variable for one scope, restoring it after.
class ScopedEnv {
 public:
  // The old value is copied, because setenv may invalidate the pointer getenv returned. A null
  // `value` unsets the variable for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty optional means the variable did not exist, which differs from being set to an empty
  // string, so it is unset again.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, IsTheUsersDataFolderAndIsCreated) {
  // The process id keeps test runs going on at the same time out of each other's folders.
  auto root = std::filesystem::temp_directory_path() / ("quib-data-" + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  {
    ScopedEnv xdg("XDG_DATA_HOME", root.c_str());
    auto folder = eng::DefaultDataFolder();
    EXPECT_EQ(folder, root / "quib-arena");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
  }
  {
    // With XDG_DATA_HOME unset, the XDG default of .local/share below HOME applies. Neither of
    // those folders exists yet, so the missing parents have to be created too.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", root.c_str());
    auto folder = eng::DefaultDataFolder();
    EXPECT_EQ(folder, root / ".local/share/quib-arena");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
  }
  std::filesystem::remove_all(root);
}

}  // namespace
