// Bakes c:keys into one pose for every frame.
#pragma once

#include "tools/compiler/timeline.h"

namespace vurna::art {

// `rest` is the clip as drawn, and `around` maps the units around the element to the movie's.
// A clip that never moves gets a single pose.
std::vector<Pose> bakeKeys(const Element& clip, const Timeline& timeline, const Pose& rest,
                           const Matrix& around);

}  // namespace vurna::art
