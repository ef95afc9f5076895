#pragma once

#include <string_view>
#include <vector>

#include "core/base/quib_singleton.h"
#include "core/behaviors/quib_behavior.h"

namespace core {

/// The framework's per-frame relay: once a frame it calls `QuibUpdate` on every registered
/// behaviour in queue order, each call guarded. Disabling only counts a removal; the queue is
/// compacted around each pass, the last live entry taking the freed slot, so the order holds
/// only until the first compaction. The queue belongs to the running engine.
class QuibUpdateLoop : public QuibSingleton<QuibUpdateLoop> {
 public:
  static constexpr std::string_view kFullName = "Quib.QuibCore.Scripts.QuibUpdateLoop";
  static constexpr int kInitialSlots = 128;

  void OnCreate() override;

  static void Add(QuibBehaviorBase& behaviour);
  /// Counts one removal; the entry stays in its slot until the next compaction.
  static void Remove();
  /// A behaviour enabled again before its removal was compacted keeps its slot.
  static void CancelRemove();
  static void QueueCopyToBiggerArrayIfNeed();
  static void UpdateAll(int index, int count);
  static void PrepareQueue();

  // Read by tests and tools.
  static int Count();
  static int CountForRemove();
  static int Capacity();
  static QuibBehaviorBase* At(int slot);

 private:
  eng::Task<> FrameLoop();
  /// Empties a slot and tells its behaviour that it holds none.
  static void Forget(eng::Ref<QuibBehaviorBase>& entry);
};

}  // namespace core
