// An icon or a picture that picks its look from the state store.
#pragma once

#include <concepts>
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

// The usual rule: frame 2 once the first flag is set, frame 3 once the second is, and so on. The
// frame after the last look refreshes.
ItemLookClip changesWith(std::same_as<Flag> auto... flags) {
  ItemLookClip clip{.refreshFrame = 2};
  for (const Flag flag : {flags...}) {
    clip.looks.insert(clip.looks.begin(), {.when = flag, .frame = clip.refreshFrame++});
  }
  return clip;
}

}  // namespace vurna
