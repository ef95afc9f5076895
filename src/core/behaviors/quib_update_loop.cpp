/*
 * Keeps the queue of behaviours that want a frame call and runs them. Enabling puts a behaviour in
 * the queue or withdraws its pending removal; disabling only raises `countForRemove`. `FrameLoop`
 * then compacts, calls the entries and compacts again each frame. The flags `queued_` and
 * `removalCounted_` on each behaviour must agree with the queue and its counter, so they change
 * together.
 */
#include "core/behaviors/quib_update_loop.h"

#include "core/base/quib_log.h"

namespace core {
namespace {

struct UpdateQueueState {
  std::vector<eng::Ref<QuibBehaviorBase>> slots =
      std::vector<eng::Ref<QuibBehaviorBase>>(QuibUpdateLoop::kInitialSlots);
  int count = 0;
  int countForRemove = 0;
};

UpdateQueueState& Queue() { return eng::engine().State<UpdateQueueState>(); }

/// A destroyed behaviour counts as disabled, so that compaction drops it unseen.
bool IsEnabled(const eng::Ref<QuibBehaviorBase>& entry) {
  return entry && (entry->UuType() & IQuibBehavior::Enabled) != 0;
}

}  // namespace

void QuibUpdateLoop::Forget(eng::Ref<QuibBehaviorBase>& entry) {
  if (entry) {
    entry->queued_ = false;
    entry->removalCounted_ = false;
  }
  entry.Reset();
}

void QuibBehaviorBase::EnableBehavior(bool takesUpdates) {
  uuType_ |= Enabled;
  if (takesUpdates) uuType_ |= Update;
  if (!(uuType_ & Update)) return;
  // Without a slot it joins the queue; with a counted removal it takes that count back; otherwise
  // its slot is already good and a second enable changes nothing.
  if (!queued_) {
    QuibUpdateLoop::Add(*this);
  } else if (removalCounted_) {
    removalCounted_ = false;
    QuibUpdateLoop::CancelRemove();
  }
}

void QuibBehaviorBase::DisableBehavior() {
  uuType_ &= ~Enabled;
  // `removalCounted_` keeps a repeated disable from counting one slot twice.
  if ((uuType_ & Update) && queued_ && !removalCounted_) {
    removalCounted_ = true;
    QuibUpdateLoop::Remove();
  }
}

void QuibUpdateLoop::OnCreate() {
  QuibSingleton::OnCreate();
  FrameLoop();
}

eng::Task<> QuibUpdateLoop::FrameLoop() {
  while (true) {
    co_await eng::NextFrame();
    if (Queue().countForRemove > 0) PrepareQueue();
    // The count is read before the pass, so a behaviour added during it gets its first call next
    // frame.
    UpdateAll(0, Queue().count);
    if (Queue().countForRemove > 0) PrepareQueue();
  }
}

void QuibUpdateLoop::Add(QuibBehaviorBase& behaviour) {
  QueueCopyToBiggerArrayIfNeed();
  auto& queue = Queue();
  queue.slots[static_cast<std::size_t>(queue.count++)] = behaviour;
  behaviour.queued_ = true;
  behaviour.removalCounted_ = false;
}

void QuibUpdateLoop::Remove() { ++Queue().countForRemove; }

void QuibUpdateLoop::CancelRemove() { --Queue().countForRemove; }

void QuibUpdateLoop::QueueCopyToBiggerArrayIfNeed() {
  auto& queue = Queue();
  // Doubles while one slot is still spare: with 128 slots, the add that finds 127 entries grows
  // the array to 256.
  if (static_cast<std::size_t>(queue.count) + 1 >= queue.slots.size()) queue.slots.resize(queue.slots.size() * 2);
}

void QuibUpdateLoop::UpdateAll(int index, int count) {
  auto& queue = Queue();
  for (int i = index; i < count; ++i) {
    // Read the slot afresh each time: a call may register behaviours and grow the array.
    QuibBehaviorBase* behaviour = queue.slots[static_cast<std::size_t>(i)].Get();
    // The cast of a null pointer gives null, so a destroyed entry is skipped here too.
    auto* updating = dynamic_cast<IQuibBehaviorUpdate*>(behaviour);
    if (!updating) continue;
    try {
      updating->QuibUpdate();
    } catch (...) {
      QuibLog::LogException(std::current_exception());
    }
  }
}

// Example: slots A, b, C, d with b and d disabled and two removals counted. At slot 1 the tail d
// is dropped, then C moves into b's place, leaving A, C and a counter of 0.
void QuibUpdateLoop::PrepareQueue() {
  auto& queue = Queue();
  auto& slots = queue.slots;
  for (int i = 0; queue.countForRemove > 0 && i < queue.count; ++i) {
    if (IsEnabled(slots[static_cast<std::size_t>(i)])) continue;
    // Dropping the dead tail first ensures that the entry moved into the gap is an enabled one.
    while (queue.count > 0 && !IsEnabled(slots[static_cast<std::size_t>(queue.count - 1)])) {
      Forget(slots[static_cast<std::size_t>(--queue.count)]);
      --queue.countForRemove;
    }
    int last = queue.count - 1;
    if (last > i) {
      Forget(slots[static_cast<std::size_t>(i)]);
      slots[static_cast<std::size_t>(i)] = std::move(slots[static_cast<std::size_t>(last)]);
      slots[static_cast<std::size_t>(last)].Reset();
      queue.count = last;
      --queue.countForRemove;
    }
  }
  if (queue.countForRemove > 0) QuibLog::LogError("QuibUpdateLoop", "Not all removed or remove counter wrong");
}

int QuibUpdateLoop::Count() { return Queue().count; }
int QuibUpdateLoop::CountForRemove() { return Queue().countForRemove; }
int QuibUpdateLoop::Capacity() { return static_cast<int>(Queue().slots.size()); }
QuibBehaviorBase* QuibUpdateLoop::At(int slot) { return Queue().slots.at(static_cast<std::size_t>(slot)).Get(); }

}  // namespace core
