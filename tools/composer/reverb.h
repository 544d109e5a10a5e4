// The room in which a score is played.
#pragma once

#include "tools/composer/audio.h"

namespace vurna::composer {

// The room's answer alone, about as loud as `sound` and longer by its tail. `decay` is the seconds
// that the low notes take to fall by 60 dB.
Mono reverberate(const Mono& sound, double decay, Chance& chance);

}  // namespace vurna::composer
