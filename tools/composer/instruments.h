// The instruments that a score may name, each a function from one note to its sound.
#pragma once

#include <string_view>

#include "tools/composer/audio.h"

namespace vurna::composer {

struct Stroke {
  double frequency;
  double held;   // seconds until the player lets go
  double force;  // 0 to 1; harder is brighter. The mix sets the loudness.
};

using Instrument = Mono (*)(const Stroke&, Chance&);

// Throws std::runtime_error for an unknown name.
Instrument instrumentNamed(std::string_view name);

}  // namespace vurna::composer
