// The one pointer: what it is over, what it pressed and what it drags.
#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/scheduler.h"

namespace vurna {

class Clip;
class Stage;

class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  // From the device, in the stage's units.
  void move(Point to);
  void press(Point at);
  void release(Point at);
  // The press ended out of sight: a release where the pointer last was, which clicks nothing.
  void lose();
  // Nothing is hovered over any more: the mouse left the window, or the finger was lifted.
  void leave();

  Point position() const { return position_; }
  bool showsHand() const;
  // The topmost clip there that has a live handler or is solid.
  Clip* targetAt(Point point) const;

 private:
  friend class Clip;
  friend class Stage;

  void drag(Clip* clip);
  void forget(const Clip& clip);
  // Brings the dragged clip and the hover up to date, since clips move under a still pointer too.
  void refresh();
  void endPress(bool mayClick);
  static void notify(const Clip* clip, Action Clip::*event);

  Stage& stage_;
  Point position_;
  bool present_ = false;
  bool down_ = false;
  Clip* pressed_ = nullptr;
  Clip* hovered_ = nullptr;
  Clip* dragged_ = nullptr;
};

}  // namespace vurna
