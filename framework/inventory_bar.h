// The inventory bar speedControl: its slots, the items on them, and how items come and go.
#pragma once

#include <vector>

#include "framework/level_design.h"
#include "platform/clip.h"

namespace vurna {

class InventoryBar {
 public:
  static constexpr int kSlots = 27;
  static constexpr int kSlotsInView = 5;
  static constexpr double kSlotPitch = 82;

  explicit InventoryBar(LevelRoot& level) : level_(level) {}

  void init();

  // A click on the pick spot of an item: it flies into the bar, with no input until it is there.
  void pieceFun(int piece, Clip& spot);
  // Takes an item out of the bar and closes the gap. An item that isn't there is ignored.
  void removethat(int piece);

  // The pieces in the bar from slot 1 on. A stack is there under the number of its first member.
  const Pieces& inventoryobjects() const { return pieces_; }
  // From 1; 0 for an item that isn't in the bar.
  int slotOf(int piece) const;
  // Null for an item that isn't in the bar.
  Clip* icon(int piece) const;
  // Moves an icon from wherever it is to its slot, at its normal size.
  void sendHome(int piece, double seconds) const;
  // Writes the units held on the stack's icon, which shows only while there are any.
  void showCount(const Stack& stack) const;

  void scrollToSlot(int slot);

 private:
  Clip& speedControl() const;
  // Holds the icons, and moves with the slots.
  Clip& adObj() const;
  Clip& slot(int number) const;
  Point home(int slot) const;

  // The last slot in view when that slot is scrolled to, less the five that need no scrolling.
  static int stepFor(int slot);
  void armScrollButton(Clip& button, int direction);
  void scrollTo(int step, double seconds);

  void flyIn(Clip& picture, int toSlot);
  // The item has reached its slot.
  void tweenEndFun(int piece);

  LevelRoot& level_;
  Pieces pieces_;
  std::vector<Point> homes_;
  // How many slots the bar has moved up, or will have when its move ends.
  int step_ = 0;
};

}  // namespace vurna
