#include "framework/exit_clip.h"

#include "framework/level_root.h"

namespace vurna {

void ExitClip::bind(Clip& clip, LevelRoot& level) const {
  clip.name == "door" ? bindDoor(clip, level) : bindExit(clip, level);
}

// The door in the view needs no frames beyond its opening run.
void ExitClip::expect(const ArtProbe& art) const {
  const bool isDoor = art.symbol()->frameCount == opened;
  if (!isDoor) art.hasFrames(last);
}

void ExitClip::bindDoor(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    // Closed in mid-run and opened again before the scene had hidden the hotspot.
    if (level.main[trigger]) clip.playFrom(opened - 1);
  });
  if (blocksOpening) clip.setFrameAction(2, [&level] { level.showBlocker(); });
  clip.setFrameAction(opened, [this, &clip, &level] {
    clip.stop();
    level.returnToScene(scene, Arrival::FadingIn);
  });
}

void ExitClip::bindExit(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    if (level.main[trigger]) clip.playFrom(opened + 1);
  });
  clip.setFrameAction(opened + 1, [&level] { level.showBlocker(); });
  clip.setFrameAction(last, [&clip, &level] {
    clip.stop();
    level.root().stopAt("play_again_bg");
  });
}

}  // namespace vurna
