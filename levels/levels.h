// The nine levels, by number.
#pragma once

#include <memory>

#include "framework/level_design.h"
#include "framework/level_host.h"
#include "platform/reel.h"
#include "platform/services.h"

namespace vurna {

// Both throw std::out_of_range for a number that no level has.
LevelDesign levelDesign(int number);
std::unique_ptr<Script> makeLevel(int number, Reel& reel, LevelHost host, Browser& browser);

// The design sheets, each in its own folder.
LevelDesign level1();
LevelDesign level2();
LevelDesign level3();
LevelDesign level4();
LevelDesign level5();
LevelDesign level6();
LevelDesign level7();
LevelDesign level8();
LevelDesign level9();

}  // namespace vurna
