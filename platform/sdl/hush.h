// Some libraries beneath SDL print lines of their own about a missing device, which the game
// reports itself, and more plainly.
#pragma once

namespace vurna::sdl {

void hushAlsa();
void hushWayland();

}  // namespace vurna::sdl
