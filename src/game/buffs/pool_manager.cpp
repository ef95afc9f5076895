#include "game/buffs/pool_manager.h"

#include <list>
#include <map>
#include <string>

#include "engine/engine.h"

namespace game {
namespace {
/// The inactive objects of one template name, and the rotation that template builds them with,
/// which a reused object takes again when it is handed out without one.
struct PoolList {
  std::list<eng::Ref<eng::SceneObject>> objects;
  eng::Quat templateRotation{1, 0, 0, 0};
};

/// The lists of one run.
struct Pools {
  std::map<std::string, PoolList, std::less<>> byName;
};

auto& AllPools() { return eng::engine().State<Pools>().byName; }

void Tell(eng::SceneObject& object, void (IPool::*hook)()) {
  for (auto& component : object.components()) {
    if (auto* pooled = dynamic_cast<IPool*>(component.get())) {
      (pooled->*hook)();
      return;
    }
  }
}

/// Holds the handlers of what is made back until it is placed.
struct OneBuild {
  OneBuild() { eng::engine().BeginBuild(); }
  ~OneBuild() { eng::engine().EndBuild(); }
  OneBuild(const OneBuild&) = delete;
  OneBuild& operator=(const OneBuild&) = delete;
};

/// The head of the list that is still alive; dead ones (their scene went) are dropped.
eng::SceneObject* TakeLive(std::list<eng::Ref<eng::SceneObject>>& list) {
  while (!list.empty()) {
    eng::SceneObject* object = list.front().Get();
    list.pop_front();
    if (object && !object->destroying()) return object;
  }
  return nullptr;
}
}  // namespace

eng::SceneObject& PoolManager::GetPool(const eng::Template& source, const eng::Vec3& position,
                                       std::optional<eng::Quat> rotation) {
  auto& list = AllPools()[source.name()];
  eng::SceneObject* object = TakeLive(list.objects);
  if (!object) {
    // Placed before its handlers run, in the template's own rotation unless one is given.
    OneBuild build;
    object = &eng::engine().Instantiate(source);
    list.templateRotation = object->transform().rotation();
    object->transform().SetPosition(position);
    if (rotation) object->transform().SetRotation(*rotation);
    object->SetName(source.name());
  } else {
    object->SetActive(true);
    object->transform().SetRotation(rotation.value_or(list.templateRotation));
    object->transform().SetPosition(position);
  }
  Tell(*object, &IPool::OnSpawn);
  return *object;
}

void PoolManager::SetPool(eng::SceneObject& object) {
  auto it = AllPools().find(object.name());
  if (it == AllPools().end()) throw std::out_of_range("no pool for '" + object.name() + "'");
  it->second.objects.emplace_front(object);
  Tell(object, &IPool::OnDespawn);
  object.SetActive(false);
}

void PoolManager::ClearPool() { AllPools().clear(); }

}  // namespace game
