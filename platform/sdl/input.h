// Turns SDL's mouse, touch and focus events into the stage's one pointer and its focus.
#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "platform/sdl/window.h"
#include "platform/stage.h"

namespace vurna::sdl {

class Input {
 public:
  explicit Input(Stage& stage) : stage_(stage) {}

  void handle(const SDL_Event& event, const Viewport& viewport);
  // A phone ends an app that draws while it is in the background.
  bool inForeground() const { return foreground_; }

 private:
  void mouseMoved(const SDL_MouseMotionEvent& event, const Viewport& viewport);
  void mouseButton(const SDL_MouseButtonEvent& event, const Viewport& viewport);
  void touched(const SDL_TouchFingerEvent& event, const Viewport& viewport);
  void windowChanged(const SDL_WindowEvent& event);
  void setFocus(bool focused);

  Stage& stage_;
  // Whichever pressed first is the pointer until it lets go.
  bool mouseDown_ = false;
  std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger_;
  bool foreground_ = true;
};

}  // namespace vurna::sdl
