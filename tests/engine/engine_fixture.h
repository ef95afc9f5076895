#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace test {

/// An engine in simulated time with an empty open scene, and a log of what handlers did.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.scenes().Register({"Main", "", [](eng::Scene&) {}});
    engine.scenes().LoadNow("Main");
    sink = eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~EngineTest() override { eng::Log::RemoveSink(sink); }

  // Declared before the engine, which still calls handlers as it shuts down.
  std::vector<std::string> calls;
  std::vector<std::string> errors;
  int sink = 0;
  eng::Engine engine{eng::EngineConfig{}};
};

/// Records every handler into a shared list, prefixed with its name.
struct Recorder : eng::Component {
  Recorder(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
  void OnCreate() override { calls.push_back(name + ".create"); }
  void OnEnable() override { calls.push_back(name + ".enable"); }
  void OnStart() override { calls.push_back(name + ".start"); }
  void OnFixedStep() override { calls.push_back(name + ".fixed"); }
  void OnFrame() override { calls.push_back(name + ".frame"); }
  void OnLateFrame() override { calls.push_back(name + ".late"); }
  void OnDisable() override { calls.push_back(name + ".disable"); }
  void OnDestroy() override { calls.push_back(name + ".destroy"); }
  std::vector<std::string>& calls;
  std::string name;
};

}  // namespace test
