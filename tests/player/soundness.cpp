/*
 * Checks a level at rest and returns the first broken rule as text, or nothing if they hold.
 * findFlaw tries the stack counts, then input and panel, then the bar, so a level with several
 * flaws names the earliest in that order. collectArmed works apart from these checks.
 */
#include "tests/player/soundness.h"

#include <algorithm>
#include <cmath>

namespace vurna {
namespace {

using Flaw = std::optional<std::string>;

bool near(double one, double other) { return std::abs(one - other) < 0.01; }

Flaw inputFlaw(const LevelRoot& level) {
  const Clip& root = level.root();
  if (!root.inputEnabled) return "the root's input is off";
  for (const std::string cover : {"hide_mc1", "btow", "wtob"}) {
    if (root[cover].visible) return cover + " is still showing";
  }
  const bool viewShows = level.panel.clip().frameNumber() != kNoView;
  // The panel's frame and its openView must agree on whether a view is open.
  if (viewShows != (level.panel.openView() != kNoView)) return "a view is half open";
  if (viewShows != root["hide_mc"].visible) return "the backdrop is out of step with the panel";
  return std::nullopt;
}

Flaw barFlaw(const LevelRoot& level) {
  const Clip& bar = level.root()["speedControl"];
  if (!bar["left"].inputEnabled || !bar["right"].inputEnabled) return "a scroll button is dead";
  // The list moves up one slot pitch per step, so a y of minus two pitches is step 2.
  const double steps = -bar["adObj"].pose.y / InventoryBar::kSlotPitch;
  if (!near(steps, std::round(steps)) || steps < 0 ||
      steps > InventoryBar::kSlots - InventoryBar::kSlotsInView) {
    return "the bar rests between steps or out of bounds";
  }
  if (bar["adObj"].children().size() != level.bar.inventoryobjects().size()) {
    return "the bar's icons don't match its list";
  }
  for (const int piece : level.bar.inventoryobjects()) {
    const Clip& icon = *level.bar.icon(piece);
    const Matrix at = icon.toStage();
    const Matrix slot = bar[numbered("a", level.bar.slotOf(piece))].toStage();
    if (!near(at.tx, slot.tx) || !near(at.ty, slot.ty) || !near(at.a, 1) || icon.floating) {
      return icon.name + " is not on its slot";
    }
    // A hidden icon is accepted in one case: its item has a nonzero num and a view is open.
    if (!icon.visible && (level.design.item(piece).num == 0 || level.panel.openView() == kNoView)) {
      return icon.name + " is hidden";
    }
  }
  return std::nullopt;
}

Flaw stackFlaw(const LevelRoot& level, const Stack& stack) {
  int held = 0;
  for (const int member : stack.members) {
    // A unit is held from being taken until it is hit: three taken and one hit leave 2. The count
    // shows on the first member's icon, and without that icon it must be 0.
    held += (level.main[pieceTaken(member)] ? 1 : 0) - (level.main[pieceHit(member)] ? 1 : 0);
  }
  const Clip* icon = level.bar.icon(stack.members.front());
  const std::string shown = icon != nullptr ? (*icon)["name_mc"]["txt_mc"].text : "0";
  if (shown != std::to_string(held)) {
    return numbered("stack ", stack.stack) + " shows " + shown + numbered(" units for ", held);
  }
  if (level.root()[stack.proxy()].visible) return stack.proxy() + " is still showing";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> findFlaw(const LevelRoot& level) {
  for (const Stack& stack : level.design.stacks) {
    if (Flaw flaw = stackFlaw(level, stack)) return flaw;
  }
  if (Flaw flaw = inputFlaw(level)) return flaw;
  return barFlaw(level);
}

void collectArmed(const Clip& within, std::vector<const Clip*>& armed) {
  // A hidden clip hides its children too, so the whole branch is skipped. The list is added to,
  // not cleared.
  if (!within.visible) return;
  if (within.onPress || within.onClick) armed.push_back(&within);
  for (const auto& child : within.children()) collectArmed(*child, armed);
}

}  // namespace vurna
