/*
 * Keeps a shared list of chest copies, each paired with a view, and ticks them once a second from
 * a coroutine. The list and its running flag live in a state that the coroutine shares, so either
 * side may end first.
 */
#include "packages/inventory/quib_opening_chests.h"

#include <algorithm>

#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/engine.h"

namespace pkg {
namespace {

// Owned by the content: the countdown ends with it, or when the list is gone.
eng::Task<> CountDown(eng::Ref<eng::SceneObject> content, std::shared_ptr<QuibOpeningChests::State> state) {
  (void)content;
  while (state->running) {
    // Iterates over a copy, so a tick that changes the list cannot invalidate the loop or free a
    // chest in use.
    auto chests = state->chests;
    for (auto& chest : chests) chest->Tick();
    co_await eng::Seconds{1};
  }
}

}  // namespace

QuibOpeningChests::QuibOpeningChests(eng::SceneObject& content, std::shared_ptr<eng::Template> prefab)
    : _content(content), _prefab(std::move(prefab)) {
  // Set before the countdown starts, since a false flag ends its loop at the first test.
  state_->running = true;
  CountDown(_content, state_).Forget();
}

QuibOpeningChests::~QuibOpeningChests() { state_->running = false; }

void QuibOpeningChests::AddElement(const QuibChest& chest) {
  auto& viewObject = eng::engine().Instantiate(*_prefab, &_content->transform());
  auto copy = chest.Clone();
  if (auto* view = viewObject.GetComponent<QuibChestUI>()) {
    view->InitUI(copy);
    copy->currentUiElement = view;
  }
  state_->chests.push_back(copy);
}

void QuibOpeningChests::RemoveElement(const QuibChest& chest) {
  // Matches by address: pass an entry of `chests()`, because the chest given to `AddElement` was
  // cloned and is not in the list.
  std::erase_if(state_->chests, [&](const auto& entry) { return entry.get() == &chest; });
}

}  // namespace pkg
