/*
 * Creates and keeps one scene object that survives scene loads. The state lives in the running
 * engine, so a repeated `Initialize` finds the stored root and returns early, while `Instance`
 * gives null until there is one.
 */
#include "core/base/quib_root_for_singletons.h"

#include "engine/engine.h"

namespace core {
namespace {

struct RootState {
  eng::Ref<eng::SceneObject> root;
  bool hasInstance = false;
};

RootState& State() { return eng::engine().State<RootState>(); }

}  // namespace

void QuibRootForSingletons::Initialize() {
  auto& state = State();
  if (state.root) return;
  auto& engine = eng::engine();
  eng::SceneObject& root = engine.CreateObject("[Quib] Singletons");
  engine.scenes().KeepAcrossLoads(root);
  state.root = root;
  state.hasInstance = true;
}

eng::Transform* QuibRootForSingletons::Instance() {
  auto& state = State();
  return state.root ? &state.root->transform() : nullptr;
}

bool QuibRootForSingletons::HasInstance() { return State().hasInstance; }

}  // namespace core
