/*
 * Picks a clip's frame from the flags whenever frame 1 runs; the refresh frame jumps back there to
 * choose again.
 */
#include "framework/item_look_clip.h"

#include "framework/level_root.h"

namespace vurna {

void ItemLookClip::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    for (const Look& look : looks) {
      if (level.main[look.when] && !(look.unless && level.main[*look.unless])) {
        clip.stopAt(look.frame);
        // Read before the flag is set below, or the first showing would lose its flourish too.
        if (seen && level.main[*seen]) clip.skipFlourishes();
        if (seen) level.main.set(*seen);
        return;
      }
    }
  });
  clip.setFrameAction(refreshFrame, [&clip] { clip.stopAt(1); });
}

}  // namespace vurna
