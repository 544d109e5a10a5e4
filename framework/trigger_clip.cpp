/*
 * Arms a button on frame 1 or, if its flag is already set, sends the clip on to where it had come
 * to rest. What lies between depends on the form, and `bindLaterFrames` binds it.
 */
#include "framework/trigger_clip.h"

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {

void TriggerClip::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    clip.stop();
    if (level.main[sets]) {
      // Pressed but still without its item, a two-stage trigger goes back to `wait` and not to the
      // end, so the drop is still to come.
      const bool waiting = form == Form::TwoStage && !level.main[pieceHit(piece)];
      restore(clip, waiting ? wait : restFrame());
      return;
    }
    if (hidesBlocker) level.hideBlocker();
    Clip& button = clip[numbered("cc", sets.number)];
    // The button stands on frame 1 only, so it keeps its handler.
    button.armPress([this, &clip, &level] {
      level.main.set(sets);
      if (hidesBlocker) level.hideBlocker();
      Jump{.frame = 2, .plays = runs()}.apply(clip);
    });
  });
  bindLaterFrames(clip, level);
  OfferFrame{restFrame(), offers}.bind(clip, level);
}

void TriggerClip::expect(const ArtProbe& art) const {
  art.child(numbered("cc", sets.number));
  if (form == Form::Animated || form == Form::SceneReturn) art.hasLabel("final", end);
  OfferFrame{restFrame(), offers}.expect(art);
}

// A nonzero `end` wins over the form: with `end` 9 the clip rests on 9; with 0, a delayed switch
// rests on 3 and the others on 2.
int TriggerClip::restFrame() const {
  if (runs()) return end;
  return form == Form::DelayedSwitch ? 3 : 2;
}

void TriggerClip::bindLaterFrames(Clip& clip, LevelRoot& level) const {
  switch (form) {
    case Form::Switch:
    case Form::Cover:
      break;
    case Form::DelayedSwitch:
      clip.setFrameAction(2, [&] { level.blockFor(200, [&clip] { clip.stopAt(3); }); });
      break;
    case Form::Animated:
      bindRun(clip, level, 2, end);
      break;
    case Form::SceneReturn:
      // The scene hides the blocker again.
      clip.setFrameAction(2, [&level] { level.showBlocker(); });
      // The live run stops one frame short of `end`, which is left for later visits, when frame 1
      // finds the flag set.
      clip.setFrameAction(end - 1, [this, &clip, &level] {
        clip.stop();
        level.returnToScene(scene, Arrival::AtOnce);
      });
      break;
    case Form::TwoStage:
      bindRun(clip, level, 2, wait);
      clip.setFrameAction(wait, [&clip] { clip.stop(); });
      bindRun(clip, level, wait + 1, end);
      break;
  }
}

}  // namespace vurna
