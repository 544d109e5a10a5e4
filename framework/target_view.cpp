/*
 * Settles a target when its frame 1 runs: nothing happens until `hit` is set, and from then on the
 * part a1, if used, turns opaque and the clip goes to its end frame.
 */
#include "framework/target_view.h"

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {

void TargetView::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    if (!level.main[hit]) return;
    if (showsItem) clip["a1"].pose.alpha = 1;
    restore(clip, end);
  });
  bindRun(clip, level, 2, end);
  OfferFrame{end, offers}.bind(clip, level);
}

void TargetView::expect(const ArtProbe& art) const {
  if (showsItem) art.child("a1").startsTransparent();
  if (end > 2) art.hasLabel("final", end);
  OfferFrame{end, offers}.expect(art);
}

}  // namespace vurna
