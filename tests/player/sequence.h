// The route step for a sequence puzzle.
#pragma once

#include <vector>

#include "tests/player/route.h"

namespace vurna {

// Taps the buttons puz.aN in this order, whose last button must differ from its first.
Step tapInOrder(int view, std::vector<int> order, Flag opens);

}  // namespace vurna
