/*
 * Works out a board from the flags when its frame 1 runs: filled parts are shown, and a complete
 * board goes on to its end frame.
 */
#include "framework/slot_board.h"

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {

void SlotBoard::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    int k = 0;
    // Flags and parts are paired by position: the third flag in `parts` belongs to a3, so the
    // order of the list matters.
    for (const Flag filled : parts) {
      Clip& part = clip[numbered("a", ++k)];
      if (!level.main[filled]) continue;
      if (played) {
        part.stopAt("final");
        part.skipFlourishes();
      } else {
        part.pose.alpha = 1;
      }
    }
    if (complete && level.main[*complete]) restore(clip, end);
  });
  if (!complete) return;
  bindRun(clip, level, 2, end);
  OfferFrame{end, offers}.bind(clip, level);
}

void SlotBoard::expect(const ArtProbe& art) const {
  for (const ArtProbe& part : art.children("a", static_cast<int>(parts.size()))) {
    if (played) {
      part.on("final");
    } else {
      part.startsTransparent();
    }
  }
  if (!complete) return;
  if (end > 2) art.hasLabel("final", end);
  OfferFrame{end, offers}.expect(art);
}

}  // namespace vurna
