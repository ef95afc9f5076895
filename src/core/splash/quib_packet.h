#pragma once

#include <string>

#include "core/splash/quib_event_handle.h"
#include "engine/async/task.h"
#include "engine/scene/resources.h"

namespace core {

/// One unit of start-up work that the packet loader runs in turn; it reports its progress as
/// "<name>... <percent>%" and counts as loaded from 100 on.
class QuibPacket : public eng::DataAsset {
 public:
  virtual eng::Task<> Load() = 0;

  bool Loaded() const { return _loaded; }
  float Progress() const { return _progress; }

  QuibEventHandleString handleProgress;
  std::string namePacket;

 protected:
  void SetLoaded(bool loaded) { _loaded = loaded; }
  void SetProgress(float value);

 private:
  bool _loaded = false;
  float _progress = 0;
};

/// A packet with nothing to do: it completes at once and reports nothing.
class LoadPacketBundle : public QuibPacket {
 public:
  eng::Task<> Load() override { co_return; }
};

}  // namespace core
