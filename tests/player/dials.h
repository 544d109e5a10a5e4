// Plays the dial engine of level 9, whose view must be open.
#pragma once

#include "tests/player/player.h"

namespace vurna {

inline constexpr int kDialPairs = 5;

// Turns first the left dial and then the right one until that pair, from 1, is under the marker.
void lineUpPair(Player& player, int pair);
// Goes on from the pair that the tally asks for.
void solveDials(Player& player);

}  // namespace vurna
