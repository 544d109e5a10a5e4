// Dragging an item, or one unit of a stack, out of the bar and letting it go.
#pragma once

#include "framework/level_design.h"
#include "platform/clip.h"

namespace vurna {

class Dragging {
 public:
  explicit Dragging(LevelRoot& level) : level_(level) {}

  void init();

  // A press on a use item.
  void objPressed(int piece);
  // A press on a stack's icon takes one unit off it, shown by the stack's proxy.
  void objPressed(const Stack& stack);

 private:
  void lift(Clip& clip);
  void stageReleased();
  void releaseItem(Clip& item);
  void releaseUnit(Clip& proxy, const Stack& stack);
  // The target, if that view is open and the clip lies over it.
  Clip* targetUnder(const Clip& dragged, int view, const std::string& name) const;

  // Fills the board's first free part.
  void placeUnit(const Stack& stack, Clip& board);
  // After each unit placed: the icon leaves with the last one held, the board ends with its last.
  void checkfun(const Stack& stack, Clip& board);

  LevelRoot& level_;
  // The clip being dragged, if any: the icon of `piece_`, or the proxy of `stack_`.
  Clip* curMc = nullptr;
  int piece_ = 0;
  const Stack* stack_ = nullptr;
  Point pressedAt_;
};

}  // namespace vurna
