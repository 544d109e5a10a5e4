// The drop target of one item, whose drop rule plays it from frame 2.
#pragma once

#include "framework/level_design.h"

namespace vurna {

struct TargetView {
  Flag hit;
  // It has a part a1, the item in its place, which is transparent until then.
  bool showsItem = false;
  // Where the run comes to rest, labelled "final". With 2 there is no run.
  int end = 2;
  Pieces offers;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;
};

}  // namespace vurna
