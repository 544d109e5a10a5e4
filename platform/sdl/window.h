// The game's window: resizable, with the stage letterboxed in it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_list.h"

namespace vurna {

// The stage as it is fitted into a window, in the units that pointer events come in.
struct Viewport {
  int width = 0;
  int height = 0;
  // The stage, and the banner beneath it if there is one.
  Rect content = kStageArea;
};

class Window {
 public:
  // A benchmark must not count the wait for the display as work.
  enum class Sync { ToDisplay, Never };

  // Throws std::runtime_error if there is no display.
  explicit Window(const std::string& title, Sync sync = Sync::ToDisplay);
  ~Window();

  void setIcon(const std::shared_ptr<const Picture>& icon);
  void showHand(bool hand);
  // A banner has its corner at 0, 0 and goes beneath the stage, which shrinks to make room.
  void draw(const DisplayList& list, const std::optional<DisplayList>& banner = std::nullopt);
  // For when the graphics device has lost them.
  void forgetTextures();
  // Pictures that are about to show, to be got ready a share at a time by prepare().
  void foresee(const std::vector<std::shared_ptr<const Picture>>& pictures);
  // Does a frame's share of that work, drawn or not. True while some is left.
  bool prepare();
  // Shrinks a window that has been made larger than all the displays together: it would show no
  // more, and its picture buffers grow with it.
  void keepWithinDisplays();

  Viewport viewport() const;
  // Milliseconds from one picture of the window's display to the next.
  double refreshPeriod() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vurna
