// Holds a level's code against its art, without playing it.
#pragma once

#include <string>
#include <vector>

#include "framework/level_design.h"
#include "platform/movie.h"

namespace vurna {

// One line for each class, child, frame, label or sound that the one names and the other lacks.
std::vector<std::string> checkArt(const LevelDesign& design, const Movie& movie);

}  // namespace vurna
