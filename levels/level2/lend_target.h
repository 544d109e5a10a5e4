// Targets that take an item only for a while. It keeps its slot, hidden, and then flies back there.
// Input is closed from the drop to the give-back.
#pragma once

#include <string>

#include "framework/level_design.h"

namespace vurna {

// Shows its frame 2 while it holds the item. A single target, or one hole of a group.
struct LendTarget {
  int piece;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const { art.hasFrames(2); }
};

// Lends the item to a single LendTarget, as often as the player likes, and sets its Hit flag.
struct LendRule {
  int piece;
  int view;
  std::string target;

  void drop(Clip& item, Clip& onto, LevelRoot& level) const;
  void expect(const ArtProbe& art) const { art.hasFrames(2); }
};

// Lends the item to the first of the holes a1, a2, ... whose child `hit` the item's `hit` touches,
// while the group of holes rests on its frame 1.
struct ProbeRule {
  int piece;
  int view;
  std::string target;
  // The flag of each hole.
  Flags holes;

  void drop(Clip& item, Clip& onto, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

// Lends the item to the next of a board's parts a1, a2, ..., each a LendPart, while the board and
// that part rest on their frame 1.
struct LendPartsRule {
  int piece;
  int view;
  std::string target;
  // The flag of each part.
  Flags parts;

  void drop(Clip& item, Clip& onto, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

// Runs with the item and gives it back, and stays placed. The part that `completes` the board uses
// the item up instead.
struct LendPart {
  int piece;
  // The run's last frame; the next is labelled "final".
  int callFrame;
  std::optional<Flag> completes;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const { art.hasLabel("final", callFrame + 1); }
};

}  // namespace vurna
