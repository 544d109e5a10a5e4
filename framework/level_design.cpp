/*
 * Finds a level's rows by piece number; the results point into the design's own vectors, so they
 * last only as long as those stay unchanged.
 */
#include "framework/level_design.h"

#include <algorithm>
#include <stdexcept>

namespace vurna {

const Item& LevelDesign::item(int piece) const {
  const auto found = std::ranges::find(items, piece, &Item::piece);
  if (found == items.end()) throw std::logic_error(numbered("the level has no piece", piece));
  return *found;
}

const Stack* LevelDesign::stackOf(int piece) const {
  for (const Stack& stack : stacks) {
    if (std::ranges::count(stack.members, piece) > 0) return &stack;
  }
  return nullptr;
}

}  // namespace vurna
