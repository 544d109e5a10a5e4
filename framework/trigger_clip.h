// A clip with one button, ccN, whose press sets gapN.
#pragma once

#include <optional>
#include <string>

#include "framework/level_design.h"

namespace vurna {

struct TriggerClip {
  enum class Form {
    Switch,         // shows frame 2
    Cover,          // a switch in a panel item's view
    DelayedSwitch,  // holds frame 2 for a moment, then rests on 3
    Animated,       // runs from 2 to `end`, which is labelled "final"
    SceneReturn,    // the same, but the frame before `end` returns to `scene`
    TwoStage,       // runs to `wait`, from where an item's drop rule plays it on to `end`
  };

  Form form;
  Flag sets;
  // Hides the input blocker when its button is armed and when it is pressed.
  bool hidesBlocker = false;
  int wait = 0;
  // The item that a two-stage trigger waits for.
  int piece = 0;
  // The frame on which a run comes to rest.
  int end = 0;
  std::string scene;
  Pieces offers;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;

 private:
  bool runs() const { return end != 0; }
  int restFrame() const;
  void bindLaterFrames(Clip& clip, LevelRoot& level) const;
};

}  // namespace vurna
