// Where the stage lies on a screen of another shape.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace vurna::sdl {

// Maps `content`, whose corner is 0, 0, to the middle of the screen, as large as fits. Its edges
// fall on whole pixels.
inline Matrix letterbox(const Rect& content, int screenWidth, int screenHeight) {
  const double scale = std::min(screenWidth / content.width, screenHeight / content.height);
  const double width = std::round(content.width * scale);
  const double height = std::round(content.height * scale);
  return {.a = width / content.width,
          .d = height / content.height,
          .tx = std::floor((screenWidth - width) / 2),
          .ty = std::floor((screenHeight - height) / 2)};
}

}  // namespace vurna::sdl
