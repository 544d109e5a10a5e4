// Plays the dial engine of level 9, whose view must be open.
#pragma once

#include "tests/player/player.h"

namespace vurna {

inline constexpr int kDialPairs = 5;

// Turns first the left dial and then the right one until that pair, from 1, is under the marker.
void lineUpPair(Player& player, int pair);
// Lines up the five pairs in order, keeping count as a player would.
void solveDials(Player& player);

}  // namespace vurna
