/*
 * Lays a fixed order of button presses out over a clip's frames. A step's frame either waits for
 * its button, whose press sets the flag and moves one frame on, or passes itself over if the flag
 * is set, so a new clip resumes at the first step still to be done.
 */
#include "framework/step_chain.h"

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {

void StepChain::bind(Clip& clip, LevelRoot& level) const {
  if (gate) {
    clip.setFrameAction(1, [&clip, &level, open = *gate] {
      if (level.main[open]) restore(clip, 2);
    });
  }
  // With a gate, three steps and a transition, the steps take frames 2 to 4, the transition 5 and
  // the end 6; without the gate, each comes one frame earlier.
  int frame = firstStep();
  for (const Step& step : steps) {
    clip.setFrameAction(frame++, [this, &clip, &level, &step] { showStep(clip, level, step); });
  }
  if (transitionMs != 0) {
    clip.setFrameAction(afterSteps(), [this, &clip, &level] { showTransition(clip, level); });
  }
  if (subView) {
    clip.setFrameAction(endFrame(), [&clip, &level, button = *subView] {
      clip["puz1"].visible = !level.main[button.until];
      clip["puz1"].armPress([&level, button] { level.panel.clip().stopAt(button.view); });
    });
  } else {
    OfferFrame{endFrame(), offers}.bind(clip, level);
  }
}

void StepChain::expect(const ArtProbe& art) const {
  int frame = firstStep();
  for (const Step& step : steps) art.on(frame++).child(numbered("cc", step.button));
  OfferFrame{endFrame(), offers}.expect(art);
  if (subView) art.on(endFrame()).child("puz1");
}

void StepChain::showStep(Clip& clip, LevelRoot& level, const Step& step) const {
  const int next = clip.frameNumber() + 1;
  if (level.main[step.sets]) {
    // After the last step this goes past the transition frame, so the wait and the return to
    // `scene` follow only a real press.
    restore(clip, next == afterSteps() ? endFrame() : next);
    return;
  }
  if (hidesBlocker) level.hideBlocker();
  Clip& button = clip[numbered("cc", step.button)];
  // The button stands on its own step's frame only, so it keeps its handler.
  button.armPress([this, &clip, &level, &step, next] {
    level.main.set(step.sets);
    if (hidesBlocker) level.hideBlocker();
    clip.stopAt(next);
  });
}

void StepChain::showTransition(Clip& clip, LevelRoot& level) const {
  if (scene.empty()) {
    level.blockFor(transitionMs, [this, &clip] { clip.stopAt(endFrame()); });
  } else {
    level.callLater(transitionMs, [this, &level] { level.returnToScene(scene, Arrival::AtOnce); });
  }
}

}  // namespace vurna
