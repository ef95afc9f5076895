#pragma once

#include <vector>

#include "engine/engine.h"

namespace app {

/// Every start hook of the application, in the order they are listed here; within one phase
/// nothing may depend on that order.
std::vector<eng::StartHook> StartHooks();

}  // namespace app
