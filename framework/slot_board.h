// A drop target whose parts a1, a2, ... appear one by one as items or units are placed.
#pragma once

#include <optional>

#include "framework/level_design.h"

namespace vurna {

struct SlotBoard {
  // The flag of each part, a1 first.
  Flags parts;
  // The parts are runs that end on "final", not pictures that become opaque.
  bool played = false;
  // Without it the board stays on frame 1 for good.
  std::optional<Flag> complete;
  // The finished frame. Beyond 2 it is labelled "final", and the frames before it are a run.
  int end = 2;
  Pieces offers;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

}  // namespace vurna
