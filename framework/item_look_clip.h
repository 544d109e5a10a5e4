// An icon or a picture that picks its look from the state store.
#pragma once

#include <optional>
#include <vector>

#include "framework/level_design.h"

namespace vurna {

struct ItemLookClip {
  struct Look {
    Flag when;
    std::optional<Flag> unless;
    int frame = 2;
  };

  // The first that holds is shown; frame 1 if none does.
  std::vector<Look> looks;
  // A jump here makes the clip pick again.
  int refreshFrame = 3;
  // With this, a look plays its flourish only the first time, which sets the flag.
  std::optional<Flag> seen;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const { art.hasFrames(refreshFrame); }
};

}  // namespace vurna
