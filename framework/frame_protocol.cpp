/*
 * Sets up frame actions that let clips rest, offer items or play blocked, and puts clips back as
 * they were left.
 */
#include "framework/frame_protocol.h"

#include "framework/level_root.h"

namespace vurna {

void OfferFrame::bind(Clip& clip, LevelRoot& level) const {
  // The pieces are copied, so the action doesn't depend on this object's list.
  clip.setFrameAction(frame, [&clip, &level, pieces = offers] {
    clip.stop();
    for (const int piece : pieces) level.offer(clip, piece);
  });
}

void OfferFrame::expect(const ArtProbe& art) const {
  const ArtProbe rest = art.on(frame);
  for (const int piece : offers) rest.child(numbered("obj", piece));
}

void bindRun(Clip& clip, LevelRoot& level, int first, int end) {
  // A run from 5 to 8 blocks on 5 and unblocks on 7. A shorter run than two frames would need both
  // actions on one frame.
  if (end - first < 2) return;
  clip.setFrameAction(first, [&level] { level.showBlocker(); });
  clip.setFrameAction(end - 1, [&level] { level.hideBlocker(); });
}

void restore(Clip& clip, int frame) {
  clip.stopAt(frame);
  clip.skipFlourishes();
}

PuzzleArray framesOf(const Clip& holder, std::string_view family, int count) {
  std::vector<int> frames;
  for (int k = 1; k <= count; ++k) frames.push_back(holder[numbered(family, k)].frameNumber());
  return PuzzleArray(std::move(frames));
}

}  // namespace vurna
