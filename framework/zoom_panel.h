// The close-up panel zoom_mc: one clip whose frame N is view N.
#pragma once

#include <string>

#include "framework/level_design.h"
#include "platform/clip.h"

namespace vurna {

class ZoomPanel {
 public:
  explicit ZoomPanel(LevelRoot& level) : level_(level) {}

  void bind(Clip& panel);
  Clip& clip() const { return *clip_; }

  // The view that takes presses and drops; kNoView if none is open, or while it scales out.
  int openView() const;

  // A click on a hotspot of that scene.
  void nextFrameFun(int view, const std::string& scene);
  // A click on a panel item.
  void openpanel(const Item& item);
  // A press that a release may turn into a click opening that view, which gets it ready to show.
  void foresee(int view) const;
  // What every way out of a view has in common. The view itself is still showing afterwards.
  void markClosed();

 private:
  void open(int view, const std::string& scene);
  void close_panel();
  void zoom_Tween() const;
  void close_zoom();

  LevelRoot& level_;
  Clip* clip_ = nullptr;
  bool frameopen = false;
  // The panel item whose view is open, and which is hidden in the bar meanwhile.
  const Item* tmpMc = nullptr;
};

}  // namespace vurna
