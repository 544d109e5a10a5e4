// What must hold of a level whenever the stage is still and the hands are off.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/level_root.h"

namespace vurna {

// Input is open, the bar matches its list with every item on its slot, no unit is lost or doubled.
std::optional<std::string> findFlaw(const LevelRoot& level);

// Adds the visible clips inside that have a press or click handler.
void collectArmed(const Clip& within, std::vector<const Clip*>& armed);

}  // namespace vurna
