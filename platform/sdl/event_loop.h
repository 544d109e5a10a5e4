// The main loop: gives the stage its time and events, draws it when it has changed, else sleeps.
#pragma once

#include <functional>
#include <optional>

#include "platform/sdl/window.h"
#include "platform/stage.h"

namespace vurna {

// What is to be drawn beneath the stage just now, if anything.
using BannerSource = std::function<std::optional<DisplayList>()>;

// Returns when the player closes the window.
void runEventLoop(Stage& stage, Window& window, const BannerSource& banner);

}  // namespace vurna
