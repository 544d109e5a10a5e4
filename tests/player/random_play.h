// A level's route, broken into again and again by random input, often in the middle of an
// animation. After each burst the level must be sound, and the route must still win it.
#pragma once

namespace vurna {

// Throws Stuck, with the level and the seed that repeat the failure.
void randomPlay(int level, unsigned seed);

}  // namespace vurna
