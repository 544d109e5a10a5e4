// The step of a route that solves a coin-swap puzzle, and the search that also serves the coin
// path.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "tests/player/route.h"

namespace vurna {

// For each coin, a1 first, the coins that it may be swapped with.
using Neighbours = std::vector<std::vector<int>>;
// The faces on the places of a board, place 1 first.
using Faces = std::vector<int>;
// Two places, counted from 1, whose faces change places.
using Swap = std::pair<int, int>;
// Whether a swap may be made from these faces.
using SwapAllowed = std::function<bool(const Faces&, Swap)>;

// The fewest swaps that sort the faces, searched breadth first. Throws Stuck if none do.
std::vector<Swap> fewestSwapsToSort(const Faces& start, const std::vector<Swap>& swaps,
                                    const SwapAllowed& allowed = {});

// Sorts the coins in the fewest swaps, from whatever faces and selection the board shows.
Step swapCoins(int view, Neighbours neighbours, Flag solved);

}  // namespace vurna
