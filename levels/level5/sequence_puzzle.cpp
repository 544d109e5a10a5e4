/*
 * Checks presses against a fixed order and shows the solved look once the last one is right. Frame
 * 1 either restores that look or arms the buttons; each press then runs puzzle1fun, which moves
 * the shared level.main.count and, if the press was right, calls checkfun1.
 */
#include "levels/level5/sequence_puzzle.h"

#include <algorithm>

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr int kSolvedFrame = 2;

Clip& buttonOf(const Clip& puzzle, int k) { return puzzle["puz"][numbered("a", k)]; }

}  // namespace

void SequencePuzzle::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    clip.stop();
    if (restartsOnArrival) level.main.count = 1;
    level.main[sets] ? restore(clip, kSolvedFrame) : fun1(clip, level);
  });
  OfferFrame{kSolvedFrame, offers}.bind(clip, level);
}

void SequencePuzzle::expect(const ArtProbe& art) const {
  const ArtProbe holder = art.child("puz");
  for (const Press& press : order) holder.child(numbered("a", press.button)).on(press.then.frame);
  OfferFrame{kSolvedFrame, offers}.expect(art);
}

// Takes the highest button number in the order, so the order must not be empty.
int SequencePuzzle::buttons() const { return std::ranges::max(order, {}, &Press::button).button; }

void SequencePuzzle::fun1(Clip& clip, LevelRoot& level) const {
  for (int k = 1; k <= buttons(); ++k)
    buttonOf(clip, k).armPress([this, &clip, &level, k] { puzzle1fun(clip, level, k); });
}

void SequencePuzzle::puzzle1fun(Clip& clip, LevelRoot& level, int button) const {
  level.sound.playsound("click");
  int& count = level.main.count;
  // The count is the 1-based step expected next. After all 8 presses of an 8-step order it is 9,
  // so the range test has to come before order[step] is read.
  const auto step = static_cast<std::size_t>(count - 1);
  if (count > steps() || order[step].button != button) {
    // The order starts again with the next press, not with this one.
    count = 1;
    for (int k = 1; k <= buttons(); ++k) buttonOf(clip, k).stopAt(1);
    return;
  }
  ++count;
  order[step].then.apply(buttonOf(clip, button));
  checkfun1(clip, level);
}

void SequencePuzzle::checkfun1(Clip& clip, LevelRoot& level) const {
  if (level.main.count <= steps() || !level.main.all(needs)) return;
  level.main.set(sets);
  // A press after this point would find the count past the last step and reset every button.
  for (int k = 1; k <= buttons(); ++k) buttonOf(clip, k).disarm();
  level.blockFor(500, [&clip] { clip.stopAt(kSolvedFrame); });
}

void RewindButton::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(2, [&level] { level.showBlocker(); });
  // With done at 14, a run from frame 2 halts on 13 and returns to 1; stopAt(14) skips this
  // action.
  clip.setFrameAction(done - 1, [&clip, &level] {
    // However late the delay comes, the done look must not flash up.
    clip.stop();
    level.blockFor(1, [&clip] { clip.stopAt(1); });
  });
}

}  // namespace vurna
