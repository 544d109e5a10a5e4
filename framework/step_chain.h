// Buttons that are pressed in a fixed order, one to a frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/level_design.h"

namespace vurna {

struct StepChain {
  struct Step {
    // The N of ccN.
    int button;
    Flag sets;
  };

  // The button puz1 on the end frame, which shows another view until a flag is set.
  struct SubViewButton {
    int view;
    Flag until;
  };

  // With a gate, frame 1 waits for an item, whose drop rule shows the first step on frame 2.
  std::optional<Flag> gate;
  std::vector<Step> steps;
  // Hides the input blocker when a button is armed and when it is pressed.
  bool hidesBlocker = false;
  // If not 0, one more frame shows this long after the last step. It leads to `scene` if that is
  // given, and else, under the input blocker, to the end frame.
  int transitionMs = 0;
  std::string scene;
  Pieces offers;
  std::optional<SubViewButton> subView;

  void bind(Clip& clip, LevelRoot& level) const;
  void expect(const ArtProbe& art) const;

 private:
  int firstStep() const { return gate ? 2 : 1; }
  int afterSteps() const { return firstStep() + static_cast<int>(steps.size()); }
  int endFrame() const { return afterSteps() + (transitionMs != 0 ? 1 : 0); }

  void showStep(Clip& clip, LevelRoot& level, const Step& step) const;
  void showTransition(Clip& clip, LevelRoot& level) const;
};

}  // namespace vurna
