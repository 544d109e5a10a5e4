#include "levels/level9/dial_puzzle.h"

#include <memory>

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr int kPuzzleFrame = 2;
constexpr int kSolvedFrame = 3;
constexpr double kTurnDegrees = 30;
constexpr double kTurnSeconds = 0.7;
constexpr double kSolvedMs = 500;

// One visit to the puzzle. The clip's frame action owns it, so it lives as long as the clip.
class Dials {
 public:
  Dials(const DialPuzzle& row, Clip& clip, LevelRoot& level)
      : row_(row), clip_(clip), level_(level) {}

  void show() {
    clip_.stop();
    level_.main[row_.sets] ? restore(clip_, kSolvedFrame) : fun1();
  }

 private:
  void fun1() {
    for (Clip* dial : {&clip_["s1"], &clip_["s2"]}) dial->armPress([this, dial] { turn(*dial); });
  }

  // Replaces a turn that is under way, whose end then tests nothing.
  void turn(Clip& dial) {
    dial.animateTo({.rotation = dial.pose.rotation + kTurnDegrees}, kTurnSeconds,
                   [this] { puzzlefun(); });
  }

  void puzzlefun() {
    // The other dial's turn may end after the solve, when the dials have left the clip.
    if (level_.main[row_.sets]) return;
    if (linedUp(0)) {
      reach(0);
    } else if (linedUp(count_)) {
      reach(count_);
    }
  }

  bool linedUp(std::size_t step) const {
    const DialPuzzle::Pair& pair = row_.pairs[step];
    const Clip& marker = clip_["h1"];
    return clip_["s1"][pair.s1].overlaps(marker) && clip_["s2"][pair.s2].overlaps(marker);
  }

  void reach(std::size_t step) {
    clip_["s1"][row_.pairs[step].s1].stopAt(2);
    clip_["s2"][row_.pairs[step].s2].stopAt(2);
    count_ = step + 1;
    if (count_ == row_.pairs.size()) checkfun1();
  }

  void checkfun1() {
    level_.main.set(row_.sets);
    clip_["s1"].disarm();
    clip_["s2"].disarm();
    level_.blockFor(kSolvedMs, [this] { clip_.stopAt(kSolvedFrame); });
  }

  const DialPuzzle& row_;
  Clip& clip_;
  LevelRoot& level_;
  // The pairs lined up in order so far.
  std::size_t count_ = 0;
};

}  // namespace

void DialPuzzle::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [this, &clip, &level] {
    if (level.main[gate]) restore(clip, kPuzzleFrame);
  });
  clip.setFrameAction(kPuzzleFrame,
                      [visit = std::make_shared<Dials>(*this, clip, level)] { visit->show(); });
}

void DialPuzzle::expect(const ArtProbe& art) const {
  art.hasFrames(kSolvedFrame);
  const ArtProbe puzzle = art.on(kPuzzleFrame);
  puzzle.child("h1");
  for (const Pair& pair : pairs) {
    puzzle.child("s1." + pair.s1).hasFrames(2);
    puzzle.child("s2." + pair.s2).hasFrames(2);
  }
}

}  // namespace vurna
