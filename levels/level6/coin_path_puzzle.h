// Coins that travel one at a time along curved paths between the spots q1, q2, ... A spot's frame
// is the kind of its coin, and its child `a` shows frame 2 while that coin is selected. The clip
// `dum` stands for the coin under way. The puzzle's frame 2 is its solved look.
#pragma once

#include <vector>

#include "framework/level_design.h"

namespace vurna {

struct CoinPathPuzzle {
  // The frame of a spot without a coin.
  static constexpr int kEmpty = 6;

  // Joins two spots both ways. The art draws it as a quadratic curve whose control point is the
  // position of the clip a`control`.
  struct Path {
    int from;
    int to;
    int control;
  };

  std::vector<Path> paths;
  arr state;
  // The goal: the frame of each spot.
  PuzzleArray crtarr;
  // Tested only after a move: of coins brought home too early, one has to leave and come back.
  Flags needs;
  Flag sets;
  // The item that leaves the bar when the puzzle is solved.
  int eats = 0;
  Pieces offers;

  int spots() const { return crtarr.size(); }
  // Null unless the two are neighbours.
  const Path* pathBetween(int one, int other) const;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

}  // namespace vurna
