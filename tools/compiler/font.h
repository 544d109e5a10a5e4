// Cuts a font down to what text fields show, since every movie carries its own copy.
#pragma once

#include "platform/movie.h"

namespace vurna::art {

Bytes asciiSubset(const Bytes& font);

}  // namespace vurna::art
