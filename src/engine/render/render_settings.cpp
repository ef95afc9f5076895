/*
 * Lists the built-in quality levels, with values in the order of QualityLevel's fields.
 */
#include "engine/render/render_settings.h"

namespace eng {

std::vector<QualityLevel> DefaultQualityLevels() {
  return {
      {"Low", 0, 1, 60, 0, 0.75f, false},
      {"Medium", 1024, 1, 70, 0, 1, true},
      {"High", 1024, 4, 90, 0, 1, true},
  };
}

}  // namespace eng
