#include "engine/render/render_settings.h"

namespace eng {

std::vector<QualityLevel> DefaultQualityLevels() {
  return {
      {"Low", 0, 1, 60, 0, 0.75f},
      {"Medium", 1024, 4, 70, 4, 1},
      {"High", 2048, 4, 90, 4, 1},
  };
}

}  // namespace eng
