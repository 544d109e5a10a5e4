#include "levels/level7/animated_wheel_lock.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr std::array kRestFrames{1, 5, 10, 14};

// Noted on a wheel from a press to its check. Each wheel has its own, since several may be turning.
constexpr const char* kPressed = "clk_var";

// A wheel that is still turning counts as being where it will stop.
PuzzleArray atRest(const PuzzleArray& shown) {
  std::vector<int> frames;
  for (int k = 1; k <= shown.size(); ++k)
    frames.push_back(*std::ranges::lower_bound(kRestFrames, shown[k]));
  return PuzzleArray(std::move(frames));
}

}  // namespace

void AnimatedWheelLock::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    clip.stop();
    const PuzzleArray saved = level.main.read(state);
    for (int k = 1; k <= target.size(); ++k) {
      Clip& wheel = clip[numbered("a", k)];
      restore(wheel, saved[k]);
      if (!level.main[sets]) wheel.armPress([this, &wheel, &level] { puzzle1fun(wheel, level); });
    }
    if (level.main[sets]) restore(clip, 2);
  });
  OfferFrame{2, offers}.bind(clip, level);
}

void AnimatedWheelLock::expect(const ArtProbe& art) const {
  art.children("a", target.size());
  OfferFrame{2, offers}.expect(art);
}

void AnimatedWheelLock::puzzle1fun(Clip& wheel, LevelRoot& level) const {
  level.sound.playsound("click");
  wheel.values[kPressed] = 1.0;
  if (wheel.frameNumber() == kRestFrames.back())
    wheel.stopAt(kRestFrames.front());
  else
    wheel.playFrom(wheel.frameNumber() + 1);
}

void AnimatedWheelLock::checkfun1(Clip& wheel, LevelRoot& level) const {
  // Of two wheels that stop in the same frame, the first may have opened the lock already.
  if (wheel.values.erase(kPressed) == 0 || level.main[sets]) return;

  Clip& clip = *wheel.parent();
  const PuzzleArray shown = framesOf(clip, "a", target.size());
  level.main.write(state, atRest(shown));
  if (shown != target || !level.main.all(needs)) {
    level.hideBlocker();
    return;
  }

  level.main.set(sets);
  for (int k = 1; k <= target.size(); ++k) clip[numbered("a", k)].disarm();
  level.blockFor(500, [&clip] { clip.stopAt(2); });
}

void AnimatedWheel::bind(Clip& clip, LevelRoot& level) const {
  for (const int frame : kRestFrames) {
    clip.setFrameAction(frame, [this, &clip, &level] {
      clip.stop();
      lock.checkfun1(clip, level);
    });
  }
  // Only the first turn shuts out other presses.
  clip.setFrameAction(2, [&level] { level.showBlocker(); });
  for (const int frame : {9, 13}) clip.setFrameAction(frame, [&level] { level.hideBlocker(); });
}

void AnimatedWheel::expect(const ArtProbe& art) const { art.hasFrames(kRestFrames.back()); }

}  // namespace vurna
