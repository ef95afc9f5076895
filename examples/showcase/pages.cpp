/*
 * Wraps a page's builder in a window template that lays down the full-size root and the title
 * first.
 */
#include "showcase/pages.h"

#include "engine/ui/rect_transform.h"
#include "showcase/kit.h"

namespace showcase {

std::shared_ptr<core::QuibUiWindow> PageWindow(const std::string& name, const std::string& title,
                                               std::function<void(eng::SceneObject& root)> fill) {
  auto window = std::make_shared<core::QuibUiWindow>();
  window->name = name;
  // Title and builder are owned by the lambda, since the template runs it after this call has
  // returned.
  window->prefabWindow = std::make_shared<eng::Template>(name, [title, fill = std::move(fill)](eng::SceneObject& root) {
    root.AddComponent<eng::ui::RectTransform>().Stretch();
    kit::PageTitle(root.transform(), title);
    fill(root);
  });
  return window;
}

}  // namespace showcase
