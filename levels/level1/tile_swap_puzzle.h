// A picture in sixteen tiles, mc.a1 to mc.a16, of which two at a time exchange their pieces. Tile k
// is in place when it shows frame k. Frame 2 is the whole picture; frame 3 starts the puzzle anew.
#pragma once

#include "framework/level_design.h"

namespace vurna {

struct TileSwapPuzzle {
  static constexpr int kTiles = 16;

  arr state;
  // The puzzle takes no clicks, and this tile is transparent, until `gate` is set.
  int missing;
  Flag gate;
  Flag sets;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

}  // namespace vurna
