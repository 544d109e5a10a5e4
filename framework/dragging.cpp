/*
 * Carries one clip at a time from press to release. A press stores what is dragged and lifts the
 * clip; the release, heard on the whole stage, chooses by stack_ between an item and a unit. An
 * item goes through its drop rules and then home, while a unit is either placed on its board or
 * flies back and is counted again. init() must run first, since it installs the release handler.
 */
#include "framework/dragging.h"

#include <utility>

#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr double kReturnSeconds = 0.5;

}  // namespace

void Dragging::init() {
  level_.root().reel().onStageRelease = [this] { stageReleased(); };
  for (const Stack& stack : level_.design.stacks) level_.root()[stack.proxy()].visible = false;
}

void Dragging::objPressed(int piece) {
  piece_ = piece;
  // Must be cleared, or the release would treat this item as a unit of the last stack dragged. The
  // item's icon must be in the bar.
  stack_ = nullptr;
  lift(*level_.bar.icon(piece));
}

void Dragging::objPressed(const Stack& stack) {
  stack_ = &stack;
  // The unit leaves the count at the press: 3 becomes 2, stays 2 if it is placed, and is 3 again
  // after a miss.
  --level_.main.units(stack.stack);
  level_.bar.showCount(stack);
  Clip& proxy = level_.root()[stack.proxy()];
  proxy.visible = true;
  lift(proxy);
  pressedAt_ = proxy.position();
}

void Dragging::lift(Clip& clip) {
  curMc = &clip;
  // Ends a way home that is still running, which would otherwise move the clip while it is
  // dragged.
  clip.stopAnimating();
  clip.floating = true;
  clip.setScale(1.5);
  clip.startDragging();
}

void Dragging::stageReleased() {
  // Cleared before anything else, so a release with nothing in hand does nothing.
  Clip* released = std::exchange(curMc, nullptr);
  if (released == nullptr) return;
  released->stopDragging();
  if (stack_ != nullptr) {
    releaseUnit(*released, *stack_);
  } else {
    releaseItem(*released);
  }
  // Input comes back by the clock: the way home is a tween, which another may replace.
  level_.root().inputEnabled = false;
  level_.callLater(kReturnSeconds * 1000, [this] { level_.root().inputEnabled = true; });
}

void Dragging::releaseItem(Clip& item) {
  for (const DropRule& rule : level_.design.drops) {
    if (rule.piece != piece_) continue;
    if (Clip* target = targetUnder(item, rule.view, rule.target)) rule.drop(item, *target, level_);
  }
  // If a drop has taken the item out of the bar, sendHome finds no icon and returns.
  level_.bar.sendHome(piece_, kReturnSeconds);
}

void Dragging::releaseUnit(Clip& proxy, const Stack& stack) {
  if (Clip* board = targetUnder(proxy, stack.view, stack.board)) {
    proxy.visible = false;
    placeUnit(stack, *board);
    checkfun(stack, *board);
    return;
  }
  proxy.animateTo({.x = pressedAt_.x, .y = pressedAt_.y, .scale = 1}, kReturnSeconds,
                  [this, &proxy, &stack] {
                    // The unit is counted back only on arrival, so it isn't shown in the bar and
                    // in flight at once.
                    proxy.visible = false;
                    ++level_.main.units(stack.stack);
                    level_.bar.showCount(stack);
                  });
}

Clip* Dragging::targetUnder(const Clip& dragged, int view, const std::string& name) const {
  // The view is compared first, because the target is looked up by name in the open view and
  // belongs to that one.
  if (level_.panel.openView() != view) return nullptr;
  Clip& target = level_.panel.clip()[name];
  return dragged.overlaps(target) ? &target : nullptr;
}

// With members 4, 5 and 6 and only 4 placed, part is 2 when 5 is found free, so a2 is shown and 5
// is marked. A full board is left as it is.
void Dragging::placeUnit(const Stack& stack, Clip& board) {
  int part = 1;
  for (const int member : stack.members) {
    if (!level_.main[pieceHit(member)]) {
      level_.sound.playsound("fix");
      board[numbered("a", part)].pose.alpha = 1;
      level_.main.set(pieceHit(member));
      return;
    }
    ++part;
  }
}

void Dragging::checkfun(const Stack& stack, Clip& board) {
  if (level_.main.units(stack.stack) == 0) level_.bar.removethat(stack.members.front());
  // Parts are filled in member order, so the last member's flag means that the board is full.
  if (!level_.main[pieceHit(stack.members.back())]) return;
  level_.main.set(stack.completion());
  // Both are kept by reference and must still exist when the delay ends.
  level_.blockFor(stack.delayMs, [&stack, &board] { stack.finish.apply(board); });
}

}  // namespace vurna
