// The way out. It stands on a scene and, once its trigger is set, plays the exit run and ends the
// level. Where there is a door, the class stands a second time in a view, as the drop target
// "door", and plays the opening run there first.
#pragma once

#include <string>

#include "framework/level_design.h"

namespace vurna {

struct ExitClip {
  Flag trigger;
  // The opening run's last frame, which returns to `scene`; 1 if there is no door.
  int opened = 1;
  bool blocksOpening = false;
  std::string scene;
  // The exit run goes from the frame after `opened` to this one.
  int last;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;

 private:
  void bindDoor(Clip& clip, LevelRoot& level) const;
  void bindExit(Clip& clip, LevelRoot& level) const;
};

}  // namespace vurna
