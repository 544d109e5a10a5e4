// Performs a score: from its notes to the finished samples.
#pragma once

#include "tools/composer/audio.h"
#include "tools/composer/score.h"

namespace vurna::composer {

// Whatever rings past the end of a loop is heard at its start, so that it joins. Every loop is
// equally loud. Throws std::runtime_error if the result would clip.
Stereo perform(const Score& score);

}  // namespace vurna::composer
