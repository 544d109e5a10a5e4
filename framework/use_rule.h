// The common drop rule: the target takes the item for good.
#pragma once

#include <optional>
#include <string>

#include "framework/level_design.h"

namespace vurna {

// A target that takes several separate items goes to frame 2 a moment after the last of them.
struct Check1 {
  Flags parts;
  Flag sets;
  int delayMs;
};

// Sets the item's Hit flag.
struct UseRule {
  int piece;
  int view;
  std::string target;
  // The target takes the item only on this frame.
  int on = 1;
  // The part that becomes opaque: "a1", or "mc.a7" further down.
  std::string shows;
  Jump then;
  std::optional<Check1> check1;

  void drop(Clip& item, Clip& onto, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

}  // namespace vurna
