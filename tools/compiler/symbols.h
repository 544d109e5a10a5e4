// Sorts the expanded art into clips, and the runs of plain drawing between them.
#pragma once

#include "tools/compiler/pictures.h"
#include "tools/compiler/sources.h"

namespace vurna::art {

// A symbol that waits for its picture.
struct Leaf {
  std::size_t symbol = 0;
  // Where its clip's origin lies in the movie.
  Point origin;
};

struct Outline {
  Movie movie;
  std::vector<Leaf> leaves;
  // One for each leaf.
  std::vector<Drawing> drawings;
};

// Transforms are baked into the drawings, so a clip at rest is only moved within its parent.
Outline buildSymbols(Sources& sources, const Element& root, bool fragment);

}  // namespace vurna::art
