// What the kinds have in common. A clip keeps nothing itself: it is made anew with its view, and
// its frame 1 either arms it or restores its finished look from the state store.
#pragma once

#include "framework/level_design.h"

namespace vurna {

// A frame on which the clip comes to rest, with a pick spot objN for each item that it offers.
struct OfferFrame {
  int frame;
  Pieces offers;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

// The frames from `first` up to `end` play under the input blocker.
void bindRun(Clip& clip, LevelRoot& level, int first, int end);

// Shows a frame as the player left it, without playing its opening flourish again.
void restore(Clip& clip, int frame);

// The frames of the children `family`1 to `family``count`.
PuzzleArray framesOf(const Clip& holder, std::string_view family, int count);

}  // namespace vurna
