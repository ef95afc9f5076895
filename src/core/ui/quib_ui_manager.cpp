/*
 * Loads the settings asset, builds its window groups under one canvas and steps back through the
 * history of opened groups. The start handler has to run before InitWindows, which builds nothing
 * without the settings and their canvas template. Groups are shown by their own OpenWindow, which
 * calls back into CloseAllGroup and appends to the history kept here.
 */
#include "core/ui/quib_ui_manager.h"

#include <algorithm>

#include "core/base/quib_log.h"
#include "core/startup/quib_loader.h"
#include "core/ui/quib_review.h"

namespace core {

void QuibUiManagerSettings::OpenReview() { QuibReview::ShowReview(); }

void QuibUiManagerSettings::ResultReview(int rating) { QuibReview::ResultRating(rating); }

void QuibUiManager::RegisterAtStartup() {
  QuibLoader::Lists().SystemsInitializeFuncListFirstPriority.Add([] { InstantiateSingleton(true); });
}

void QuibUiManager::OnStart() {
  QuibSingleton::OnStart();
  settings = engine().resources().Load<QuibUiManagerSettings>("QuibUiManagerSettings");
  if (!settings) {
    QuibLog::LogError(SystemName, "QuibUiSettings Not Loaded == null");
    return;
  }
  // Shares the asset's list. After a failed load the manager keeps its own list, empty by default.
  windows = settings->windowGroups;
}

void QuibUiManager::InitWindows() {
  isInitAllWindow = false;
  if (!settings || !settings->mainCanvas) return;
  eng::SceneObject& canvas = engine().Instantiate(*settings->mainCanvas);
  mainCanvas = canvas;
  // A copy: a window's creation handlers may add groups to the shared list.
  for (auto groups = *windows; auto& group : groups) group->InitWindows(canvas.transform());
  canvas.transform().SetParent(&transform(), true);
  isInitAllWindow = true;
}

void QuibUiManager::InitWindowFindByName(const std::string& name) {
  auto found = std::find_if(windows->begin(), windows->end(), [&](auto& group) { return group->nameGroup == name; });
  if (found == windows->end()) {
    QuibLog::LogError(SystemName, "Окно " + name + " не существует!");
    return;
  }
  (*found)->OpenWindow();
}

// With history [A, B] and B showing, opening A closes B and gives [A, B, A]; erasing the first A
// leaves [B, A], so another step back returns to B.
void QuibUiManager::OpenLastWindow() {
  if (openWindowGroups.size() < 2) return;
  // Held by value, because OpenWindow appends to this vector and may move its storage.
  auto previous = openWindowGroups[openWindowGroups.size() - 2];
  auto current = openWindowGroups.back();
  if (!previous || !current || current->name == "Lobby") return;
  previous->OpenWindow();
  auto first = std::find(openWindowGroups.begin(), openWindowGroups.end(), previous);
  if (first != openWindowGroups.end()) openWindowGroups.erase(first);
}

void QuibUiManager::CloseAllGroup() {
  // A copy: a window's disable handlers may add groups to the shared list.
  for (auto groups = *windows; auto& group : groups) group->CloseWindow();
}

}  // namespace core
