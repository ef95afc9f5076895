/*
 * Registers the resources, reading from the configured assets folder, and then the scenes.
 */
#include "content/content.h"

#include "content/resources.h"
#include "content/scenes.h"

namespace content {

void Install(eng::Engine& engine) {
  RegisterResources(engine.resources(), engine.config().assetsDir);
  RegisterScenes(engine.scenes());
}

}  // namespace content
