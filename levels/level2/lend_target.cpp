/*
 * Lends an item to a target and later gives it back. A drop rule picks the target and passes it to
 * lend, which closes input, sets the flag, hides the item and starts the target's jump. The frame
 * actions bound to the target then end the loan: visib shows the item again and opens input. A
 * LendPart that completes its board removes the item from the bar instead.
 */
#include "levels/level2/lend_target.h"

#include "framework/level_root.h"

namespace vurna {
namespace {

// Where the item shows again, in the coordinates of the bar's item holder.
constexpr Point kGiveBackPoint{462.35, 209.45};

// Each loan needs a matching end in the target's own frame actions, since nothing here hides the
// blocker again. The flag is set before the jump, so it already holds when the target's new frame
// is shown.
void lend(Clip& item, Clip& to, Jump jump, Flag flag, LevelRoot& level) {
  level.sound.playsound("fix");
  level.showBlocker();
  level.main.set(flag);
  item.visible = false;
  jump.apply(to);
}

// The give-back. Input is open during the flight, so its end touches nothing but this item.
void visib(int piece, LevelRoot& level) {
  // Relies on the item still having its icon in the bar: a loan hides the icon but does not remove
  // it.
  Clip& item = *level.bar.icon(piece);
  item.visible = true;
  item.floating = true;
  item.moveTo(kGiveBackPoint);
  level.bar.sendHome(piece, 0.5);
  level.hideBlocker();
}

}  // namespace

void LendTarget::bind(Clip& clip, LevelRoot& level) const {
  // Reached through the jump to frame 2 in a drop. After 800 ms the target is back on frame 1,
  // which is the frame LendRule asks for, so the item can be lent again.
  clip.setFrameAction(2, [this, &clip, &level] {
    level.callLater(800, [this, &clip, &level] {
      clip.stopAt(1);
      visib(piece, level);
    });
  });
}

void LendRule::drop(Clip& item, Clip& onto, LevelRoot& level) const {
  if (onto.frameNumber() == 1) lend(item, onto, stopAt(2), pieceHit(piece), level);
}

// The holes are tried in order and the first hit wins: an item touching both a2 and a3 goes to a2.
// If it touches none, nothing is changed here.
void ProbeRule::drop(Clip& item, Clip& onto, LevelRoot& level) const {
  if (onto.frameNumber() != 1) return;
  int k = 0;
  for (const Flag probed : holes) {
    Clip& hole = onto[numbered("a", ++k)];
    if (item["hit"].overlaps(hole["hit"])) {
      lend(item, hole, stopAt(2), probed, level);
      return;
    }
  }
}

void ProbeRule::expect(const ArtProbe& art) const {
  for (const ArtProbe& hole : art.children("a", static_cast<int>(holes.size()))) hole.child("hit");
}

// The parts fill in order, wherever on the board the item lands. With the flag of a1 set and that
// of a2 not, the drop is for a2; if a2 is off its frame 1, the drop does nothing rather than pass
// on to a3. With all the flags set it does nothing either.
void LendPartsRule::drop(Clip& item, Clip& onto, LevelRoot& level) const {
  if (onto.frameNumber() != 1) return;
  int k = 0;
  for (const Flag placed : parts) {
    Clip& part = onto[numbered("a", ++k)];
    if (!level.main[placed]) {
      if (part.frameNumber() == 1) lend(item, part, playFrom(2), placed, level);
      return;
    }
  }
}

void LendPartsRule::expect(const ArtProbe& art) const {
  art.children("a", static_cast<int>(parts.size()));
}

// The run ends one frame past callFrame and stays there, so the part does not go back to frame 1
// as a LendTarget does.
void LendPart::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(callFrame, [this, &level] {
    if (!completes) {
      visib(piece, level);
      return;
    }
    // The completing part does not call visib, so it has to open input itself.
    level.hideBlocker();
    level.bar.removethat(piece);
    level.main.set(*completes);
  });
  clip.setFrameAction(callFrame + 1, [&clip] { clip.stop(); });
}

}  // namespace vurna
