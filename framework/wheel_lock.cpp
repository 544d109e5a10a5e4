/*
 * Runs a code lock whose wheel positions are saved, so that a half-dialled code is still there
 * when the frame is shown again. Showing the lock's frame puts the wheels back and arms them. A
 * press steps one wheel, after which the whole row is stored and compared with the target. A
 * match, with the needed flags set, marks the lock solved and moves the clip to the next frame,
 * where the offers are bound.
 */
#include "framework/wheel_lock.h"

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {
namespace {

Clip& wheelOf(const Clip& lock, int k) { return lock["mc"][numbered("a", k)]; }

}  // namespace

void WheelLock::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(frame, [this, &clip, &level] {
    clip.stop();
    const PuzzleArray saved = level.main.read(state);
    for (int k = 1; k <= target.size(); ++k) {
      Clip& wheel = wheelOf(clip, k);
      restore(wheel, saved[k]);
      if (!level.main[sets])
        wheel.armPress([this, &clip, &level, k] { puzzle1fun(clip, level, k); });
    }
    // A lock solved earlier goes straight on to its open frame; its wheels were put back above but
    // not armed.
    if (level.main[sets]) restore(clip, frame + 1);
  });
  OfferFrame{frame + 1, offers}.bind(clip, level);
}

void WheelLock::expect(const ArtProbe& art) const {
  const ArtProbe holder = art.on(frame).child("mc");
  for (int k = 1; k <= target.size(); ++k) holder.child(numbered("a", k)).hasFrames(symbolsOn(k));
  OfferFrame{frame + 1, offers}.expect(art);
}

void WheelLock::puzzle1fun(Clip& clip, LevelRoot& level, int wheel) const {
  level.sound.playsound("click");
  Clip& pressed = wheelOf(clip, wheel);
  // Wraps round at the last symbol: with 10 symbols, frame 9 gives 9 % 10 + 1 = 10, and frame 10
  // gives 10 % 10 + 1 = 1.
  pressed.stopAt(pressed.frameNumber() % symbolsOn(wheel) + 1);
  checkfun1(clip, level);
}

void WheelLock::checkfun1(Clip& clip, LevelRoot& level) const {
  const PuzzleArray shown = framesOf(clip["mc"], "a", target.size());
  // Stored before the test, so a wrong code, or a right one dialled too early, is kept too.
  level.main.write(state, shown);
  if (shown != target || !level.main.all(needs)) return;

  // Set at once rather than after the wait: the delayed step merely shows the open frame, and bind
  // goes by this flag when the lock's frame is next shown.
  level.main.set(sets);
  for (int k = 1; k <= target.size(); ++k) wheelOf(clip, k).disarm();
  level.bar.removethat(eats);
  level.blockFor(500, [this, &clip] { clip.stopAt(frame + 1); });
}

}  // namespace vurna
