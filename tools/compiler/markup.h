// Writes a run of plain drawing as SVG that stands by itself.
#pragma once

#include "tools/compiler/sources.h"

namespace vurna::art {

struct Piece {
  // The groups around the element within its file, outermost first.
  std::vector<const Element*> groups;
  const Element* element = nullptr;
};

// The pieces with all that they refer to and nothing else. Ids are numbered as they come up, so
// the text changes only when the drawing does.
std::string writeMarkup(Sources& sources, const std::vector<Piece>& pieces);

}  // namespace vurna::art
