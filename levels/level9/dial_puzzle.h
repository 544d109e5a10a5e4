// Two dials, s1 and s2, that turn a twelfth at each press. Pairs of their parts must be brought
// under the marker h1 in a fixed order. Frame 1 waits for the gate's item, frame 2 is the puzzle
// and frame 3 the solved look. Only the solved flag outlives the view.
//
// A dial pressed while it turns comes to rest between its twelve positions, so the art's marker
// must span more than one turn, and less than the way from one part to the next.
#pragma once

#include <string>
#include <vector>

#include "framework/level_design.h"

namespace vurna {

struct DialPuzzle {
  // A part of each dial. A part's frame 2 is its lit look.
  struct Pair {
    std::string s1;
    std::string s2;
  };

  // The first pair counts at any time, and so starts the sequence again; the parts lit so far stay
  // lit even then.
  std::vector<Pair> pairs;
  Flag gate;
  Flag sets;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

}  // namespace vurna
