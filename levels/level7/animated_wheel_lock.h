// A code lock whose wheels a1, a2, ... take a few frames to turn from one symbol to the next.
#pragma once

#include "framework/level_design.h"

namespace vurna {

struct AnimatedWheelLock {
  arr state;
  // In rest frames of the wheels.
  PuzzleArray target;
  // Tested only after a press: a code dialled too early has to be dialled again.
  Flags needs;
  Flag sets;
  Pieces offers;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;

  // Records the wheels and tries the code, if `wheel` has come to rest after a press.
  void checkfun1(Clip& wheel, LevelRoot& level) const;

 private:
  void puzzle1fun(Clip& wheel, LevelRoot& level) const;
};

// A wheel of such a lock, and its direct child. It rests on frames 1, 5, 10 and 14.
struct AnimatedWheel {
  AnimatedWheelLock lock;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

}  // namespace vurna
