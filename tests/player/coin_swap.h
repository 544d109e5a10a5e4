// The step of a route that solves a coin-swap puzzle.
#pragma once

#include <vector>

#include "tests/player/route.h"

namespace vurna {

// For each coin, a1 first, the coins that it may be swapped with.
using Neighbours = std::vector<std::vector<int>>;

// Sorts the coins in the fewest swaps, from whatever faces and selection the board shows.
Step swapCoins(int view, Neighbours neighbours, Flag solved);

}  // namespace vurna
