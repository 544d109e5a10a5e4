// Buttons that have to be pressed in one fixed order.
#pragma once

#include <vector>

#include "framework/level_design.h"

namespace vurna {

// The buttons are puz.a1, puz.a2, ...; each rests on its frame 1, and a wrong press sends them all
// back there at once. The puzzle's frame 2 is its solved look.
struct SequencePuzzle {
  // The right button at one step of the order, and what the press does to it.
  struct Press {
    int button;
    Jump then = stopAt(2);
  };

  // Every button comes up at least once.
  std::vector<Press> order;
  // Otherwise the progress survives leaving the view, although no button shows it.
  bool restartsOnArrival = false;
  // Tested only on the last press: an order entered too early has to be entered again.
  Flags needs;
  Flag sets;
  Pieces offers;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;

 private:
  int buttons() const;
  int steps() const { return static_cast<int>(order.size()); }
  void fun1(Clip& clip, LevelRoot& level) const;
  void puzzle1fun(Clip& clip, LevelRoot& level, int button) const;
  void checkfun1(Clip& clip, LevelRoot& level) const;
};

// A button of a sequence puzzle that is pressed several times in a row. Played from frame 2, it
// runs under the input blocker and comes back to rest; its last press stops it on `done`.
struct RewindButton {
  // The frame after the run.
  int done;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const { art.hasFrames(done); }
};

}  // namespace vurna
