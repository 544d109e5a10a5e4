// Writes out c:repeat and c:each.
#pragma once

#include "tools/compiler/element.h"

namespace vurna::art {

// The same tree with copies in place of every repeated element, and {n} and {v} filled in.
Element withRepeatsWrittenOut(const Element& root);

}  // namespace vurna::art
