// A code lock: the wheels mc.a1, mc.a2, ... each step one symbol on when pressed.
#pragma once

#include "framework/level_design.h"

namespace vurna {

struct WheelLock {
  // On every wheel, unless `mixed` gives them wheel by wheel.
  int symbols = 0;
  PuzzleArray mixed;
  arr state;
  PuzzleArray target;
  // Tested only on a press: a code dialled too early has to be dialled again.
  Flags needs;
  Flag sets;
  // The item that leaves the bar when the lock opens.
  int eats = 0;
  Pieces offers;
  // Where the lock stands, if other stages come first. The next frame is the open lock.
  int frame = 1;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;

 private:
  int symbolsOn(int wheel) const { return mixed.size() > 0 ? mixed[wheel] : symbols; }
  void puzzle1fun(Clip& clip, LevelRoot& level, int wheel) const;
  void checkfun1(Clip& clip, LevelRoot& level) const;
};

}  // namespace vurna
