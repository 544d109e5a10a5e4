// Coins a1, a2, ... on fixed places, of which two neighbours at a time exchange their faces. A
// coin's frame is its face, and its child `a` shows frame 2 while it is selected. The puzzle is
// solved when every coin k shows face k; the frame after the puzzle's is the solved look.
#pragma once

#include <optional>
#include <vector>

#include "framework/level_design.h"

namespace vurna {

struct CoinSwapPuzzle {
  // For each coin, a1 first, the coins that it may be swapped with.
  std::vector<std::vector<int>> rot_arr;
  arr state;
  // With a gate, frame 1 waits for this flag with coin a1 transparent, and the puzzle is frame 2.
  std::optional<Flag> gate;
  // Tested only after a swap: coins sorted too early have to be swapped away and back.
  Flags needs;
  Flag sets;
  // The item that leaves the bar when the puzzle is solved.
  int eats = 0;
  Pieces offers;

  int coins() const { return static_cast<int>(rot_arr.size()); }
  int puzzleFrame() const { return gate ? 2 : 1; }
  int solvedFrame() const { return puzzleFrame() + 1; }

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

}  // namespace vurna
