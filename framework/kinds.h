// Everything that a level's rows are written with.
#pragma once

#include "framework/exit_clip.h"
#include "framework/item_look_clip.h"
#include "framework/level_design.h"
#include "framework/slot_board.h"
#include "framework/step_chain.h"
#include "framework/target_view.h"
#include "framework/trigger_clip.h"
#include "framework/use_rule.h"
#include "framework/wheel_lock.h"

namespace vurna {

using Form = TriggerClip::Form;

// Two kinds one after the other on one timeline: the first one's last frame is the second's first.
struct Stages {
  Kind first;
  Kind second;

  void bind(Clip& clip, LevelRoot& level) const {
    first.bind(clip, level);
    second.bind(clip, level);
  }
  void expect(const ArtProbe& art) const {
    first.expect(art);
    second.expect(art);
  }
};

}  // namespace vurna
