// The game from a first start to its end, by pointer.
#pragma once

#include <functional>

#include "tests/player/player.h"

namespace vurna {

inline constexpr int kLevels = 9;

// Sits through the intro and wins every level, going on by the next-level button each time.
// `onLevel` hears of each level as it is about to be played.
void playWholeGame(Player& player, const std::function<void(int level)>& onLevel = {});

}  // namespace vurna
