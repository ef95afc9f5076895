/*
 * Checks that named resources are made on first use, found by type or by name, and skipped when
 * making one fails. The fixture registers four factories that count their runs in `made`, and the
 * tests set those counts beside what the look-ups return and what was logged.
 */
#include "engine/scene/resources.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

struct Sound : eng::DataAsset {};
struct LoudSound : Sound {};
struct Settings : eng::DataAsset {};

/// Resources made on first use, each counting how often it was made; "Broken" throws, as a
/// settings file that does not read would.
class LazyResources : public ::testing::Test {
 protected:
  LazyResources() {
    resources.AddFactory("Broken", [this] {
      ++made["Broken"];
      throw std::runtime_error("Broken.json: key 'cooldown' is out of range");
      // Not reached, but it gives the lambda its return type; without it the type would be deduced
      // as void.
      return std::make_shared<Settings>();
    });
    Lazy<Sound>("Shot");
    Lazy<LoudSound>("Bomb");
    Lazy<Settings>("Mixer");
  }
  template <typename T>
  void Lazy(const std::string& name) {
    // `name` is captured by copy because the factory runs after this call has returned.
    resources.AddFactory(name, [this, name] {
      ++made[name];
      auto resource = std::make_shared<T>();
      resource->name = name;
      return resource;
    });
  }
  template <typename T>
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<T>>& found) {
    std::vector<std::string> names;
    for (auto& resource : found) names.push_back(resource->name);
    return names;
  }

  test::LogCapture log;
  eng::Resources resources;
  std::map<std::string, int> made;
};

TEST_F(LazyResources, ALookUpOfOneTypeMakesOnlyThatTypeAndWhatDerivesFromIt) {
  // Results come in the order of registration, not by name: "Shot" before "Bomb".
  EXPECT_EQ(Names(resources.LoadAll<Sound>()), (std::vector<std::string>{"Shot", "Bomb"}));
  // Comparing the whole map also shows that "Mixer" and "Broken" did not run, since a run would
  // have added their key.
  EXPECT_EQ(made, (std::map<std::string, int>{{"Bomb", 1}, {"Shot", 1}}));
  EXPECT_EQ(Names(resources.LoadAll<LoudSound>()), std::vector<std::string>{"Bomb"});
  EXPECT_EQ(resources.Load<Settings>("Shot"), nullptr) << "a name of another type";
  EXPECT_EQ(made["Shot"], 1) << "made once";
  EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(LazyResources, OneThatCannotBeMadeIsNamedInOneErrorAndSkipped) {
  EXPECT_EQ(Names(resources.LoadAll<Settings>()), std::vector<std::string>{"Mixer"});
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("Broken"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[0].find("key 'cooldown' is out of range"), std::string::npos) << log.errors[0];
  EXPECT_EQ(Names(resources.LoadAll<eng::DataAsset>()), (std::vector<std::string>{"Shot", "Bomb", "Mixer"}));
  // One run for each of the two look-ups above that cover Settings: a failure is not remembered,
  // whereas a made resource is kept.
  EXPECT_EQ(made["Broken"], 2) << "tried again on the next look-up";
}

}  // namespace
