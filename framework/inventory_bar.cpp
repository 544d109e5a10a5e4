/*
 * Keeps the held items in pieces_, whose order is the order of the slots, with one icon for each
 * in adObj. A pick adds a hidden icon, scrolls its slot into view and flies the picture there;
 * then tweenEndFun shows the icon and arms it for clicks or drags. Scrolling moves the slots and
 * adObj by the same distance, so an icon's place within adObj doesn't depend on the scroll. init()
 * must come first, as it records the places that home() returns.
 */
#include "framework/inventory_bar.h"

#include <algorithm>

#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr Glow kHoverGlow{.colour = 0xFFFFFF, .blurX = 5, .blurY = 5, .strength = 10};
constexpr double kPickupMs = 1500;

}  // namespace

void InventoryBar::init() {
  // Recorded before any scrolling, while the slots still stand where the art put them.
  for (int k = 1; k <= kSlots; ++k) homes_.push_back(slot(k).position());
  armScrollButton(speedControl()["left"], +1);
  armScrollButton(speedControl()["right"], -1);
}

void InventoryBar::pieceFun(int piece, Clip& spot) {
  // Disarmed first, so a second click can't take the same piece again.
  spot.disarm();
  spot.visible = false;
  level_.main.set(pieceTaken(piece));

  int held = piece;
  if (const Stack* stack = level_.design.stackOf(piece)) {
    // With members 4, 5 and 6, taking 5 raises the stack's count and uses the icon "piece4".
    held = stack->members.front();
    ++level_.main.units(stack->stack);
    spot.raise();
  }
  if (slotOf(held) == 0) {
    // Must come before home(slotOf(held)), which needs the piece to have a slot. Later units of a
    // stack skip this and share the icon.
    pieces_.push_back(held);
    Clip& item = adObj().addChild(numbered("object", held), numbered("piece", held));
    item.moveTo(home(slotOf(held)));
    item.visible = false;
  }

  level_.sound.playsound("collect");
  level_.root().inputEnabled = false;
  scrollToSlot(slotOf(held));
  // This is the picture of the piece picked, not of the stack's first member.
  Clip& picture = level_.root()[level_.design.item(piece).picture];
  flyIn(picture, slotOf(held));
  level_.callLater(kPickupMs, [this, held, &picture] {
    picture.visible = false;
    tweenEndFun(held);
    level_.callLater(1, [this] { level_.root().inputEnabled = true; });
  });
}

void InventoryBar::removethat(int piece) {
  // Read before the erase. Taking 3 out of 7, 3, 9, 4 frees slot 2; 9 and 4 now count as slots 2
  // and 3, and both move up.
  const int freed = slotOf(piece);
  if (freed == 0) return;
  icon(piece)->removeFromParent();
  std::erase(pieces_, piece);
  for (const int later : pieces_) {
    if (slotOf(later) >= freed) sendHome(later, 0.2);
  }
}

int InventoryBar::slotOf(int piece) const {
  const auto found = std::ranges::find(pieces_, piece);
  return found == pieces_.end() ? 0 : static_cast<int>(found - pieces_.begin()) + 1;
}

Clip* InventoryBar::icon(int piece) const { return adObj().find(numbered("piece", piece)); }

void InventoryBar::sendHome(int piece, double seconds) const {
  Clip* item = icon(piece);
  if (item == nullptr) return;
  const Point to = home(slotOf(piece));
  // The scale of 1 undoes the enlargement of a drag. The icon floats until it arrives.
  item->animateTo({.x = to.x, .y = to.y, .scale = 1}, seconds, [item] { item->floating = false; });
}

void InventoryBar::showCount(const Stack& stack) const {
  Clip& item = *icon(stack.members.front());
  const int units = level_.main.units(stack.stack);
  item["name_mc"]["txt_mc"].text = std::to_string(units);
  // At 0 the icon is hidden but keeps its slot, so a unit that misses its board can come back to
  // it. The icon must exist.
  item.visible = units > 0;
}

void InventoryBar::scrollToSlot(int slot) { scrollTo(stepFor(slot), 0.4); }

Clip& InventoryBar::speedControl() const { return level_.root()["speedControl"]; }

Clip& InventoryBar::adObj() const { return speedControl()["adObj"]; }

Clip& InventoryBar::slot(int number) const { return speedControl()[numbered("a", number)]; }

// Slots count from 1; slot 0, for an item not in the bar, makes at() throw.
Point InventoryBar::home(int slot) const { return homes_.at(static_cast<std::size_t>(slot - 1)); }

// Slot 4 needs no scrolling; slot 8 gives 3, which brings slots 4 to 8 into view.
int InventoryBar::stepFor(int slot) { return std::max(0, slot - kSlotsInView); }

void InventoryBar::armScrollButton(Clip& button, int direction) {
  button.onHoverIn = [&button] { button.glow = kHoverGlow; };
  button.onHoverOut = [&button] { button.glow.reset(); };
  button.armClick([this, &button, direction] {
    const int step = step_ + direction;
    // With 27 slots and 5 in view the steps run from 0 to 22, and a click beyond either end is
    // ignored.
    if (step < 0 || step > stepFor(kSlots)) return;
    button.inputEnabled = false;
    scrollTo(step, 0.5);
  });
}

// Every move aims at a whole step and wakes both buttons, so it may replace any other move.
void InventoryBar::scrollTo(int step, double seconds) {
  // Stored before the move ends, so a click on the other button meanwhile counts from where the
  // bar is going.
  step_ = step;
  const double shift = -kSlotPitch * step;
  // Step 3 puts each slot 246 above its home. Aiming from the home and not from the present place
  // keeps interrupted moves from adding up.
  for (int k = 1; k <= kSlots; ++k) slot(k).animateTo({.y = home(k).y + shift}, seconds);
  adObj().animateTo({.y = shift}, seconds, [this] {
    speedControl()["left"].inputEnabled = true;
    speedControl()["right"].inputEnabled = true;
  });
}

// The picture sets out from wherever it stands: where the art put it, or where it last landed.
void InventoryBar::flyIn(Clip& picture, int toSlot) {
  picture.visible = true;
  picture.animateTo({.x = 397.05, .y = 203.4, .scale = 2}, 0.6, [this, &picture, toSlot] {
    level_.callLater(500, [this, &picture, toSlot] {
      // The slot's height is read only now, 1.1 seconds after the start, when the 0.4 second
      // scroll begun by pieceFun is over.
      picture.animateTo({.x = 50.6, .y = slot(toSlot).pose.y, .scale = 0.3}, 0.5);
    });
  });
}

// Runs after each pick, so a stack's icon is armed again and its count rewritten with every unit.
// Other items open their view on a click if num isn't 0, and can be dragged if it is.
void InventoryBar::tweenEndFun(int piece) {
  Clip* item = icon(piece);
  if (item == nullptr) return;
  item->visible = true;
  if (const Stack* stack = level_.design.stackOf(piece)) {
    showCount(*stack);
    item->armPress([this, stack] { level_.drag.objPressed(*stack); });
  } else if (const Item& row = level_.design.item(piece); row.num != 0) {
    item->armClick([this, &row] { level_.panel.openpanel(row); });
    item->onPress = [this, &row] {
      // Tells the panel at the press, ahead of the click that opens the view, and only while no
      // other view is open.
      if (level_.panel.openView() == kNoView) level_.panel.foresee(row.num);
    };
  } else {
    item->armPress([this, piece] { level_.drag.objPressed(piece); });
  }
}

}  // namespace vurna
