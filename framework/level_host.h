// All that a level knows of the app around it.
#pragma once

#include <functional>
#include <string>

#include "platform/scheduler.h"

namespace vurna {

struct LevelHost {
  // Leave the level with no progress. Unloads it inside the call.
  Action removefuncc;
  // The level is won: on to the next, by way of the loading screen.
  Action removefuncc1;
  // The level is won: back to the level select. Unloads it inside the call.
  Action level_inc_fun;
  // Written by the level: 1 while the app has the focus, else 0.
  int& addStatus;
  // 1 once an advertisement's screen has been dismissed.
  const int& dismiss_ad;
  // The game's debug output, if it has one.
  std::function<void(const std::string&)> trace;
};

}  // namespace vurna
