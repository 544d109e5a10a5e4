/*
 * Sorts SDL's events by type and feeds the stage a single pointer, in stage coordinates. Mouse and
 * touch compete for that pointer: whichever is down holds it, and the other's events are dropped
 * until it is released or lost. Losing focus drops whatever was held, and going to the background
 * counts as losing focus.
 */
#include "platform/sdl/input.h"

#include "platform/sdl/letterbox.h"

namespace vurna::sdl {
namespace {

Point onStage(double x, double y, const Viewport& viewport) {
  const Matrix toWindow = letterbox(viewport.content, viewport.width, viewport.height);
  // Undoes the letterbox, so a point on the black bars lies outside the content. A map with no
  // inverse leaves the point as it is.
  return toWindow.inverted().value_or(Matrix{}).apply(Point{x, y});
}

}  // namespace

void Input::handle(const SDL_Event& event, const Viewport& viewport) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return mouseMoved(event.motion, viewport);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return mouseButton(event.button, viewport);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return touched(event.tfinger, viewport);
    case SDL_WINDOWEVENT:
      return windowChanged(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      foreground_ = event.type == SDL_APP_DIDENTERFOREGROUND;
      return setFocus(foreground_);
    default:
      return;
  }
}

void Input::mouseMoved(const SDL_MouseMotionEvent& event, const Viewport& viewport) {
  // SDL also makes mouse events out of touches; touched() deals with those already.
  if (finger_ || event.which == SDL_TOUCH_MOUSEID) return;
  // The button went up where this window could not hear of it.
  if (mouseDown_ && (event.state & SDL_BUTTON_LMASK) == 0) {
    mouseDown_ = false;
    stage_.pointer().lose();
  }
  stage_.pointer().move(onStage(event.x, event.y, viewport));
}

void Input::mouseButton(const SDL_MouseButtonEvent& event, const Viewport& viewport) {
  if (finger_ || event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const Point at = onStage(event.x, event.y, viewport);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    mouseDown_ = true;
    stage_.pointer().press(at);
  } else if (std::exchange(mouseDown_, false)) {
    stage_.pointer().release(at);
  }
}

void Input::touched(const SDL_TouchFingerEvent& event, const Viewport& viewport) {
  const std::pair finger{event.touchId, event.fingerId};
  if (event.type == SDL_FINGERDOWN && !finger_ && !mouseDown_) finger_ = finger;
  // Also drops further fingers, and a finger whose press was not taken, as an empty `finger_`
  // equals no pair.
  if (finger_ != finger) return;

  // Finger positions run from 0 to 1 across the window: 0.25 of a width of 800 is 200.
  const Point at =
      onStage(double{event.x} * viewport.width, double{event.y} * viewport.height, viewport);
  Pointer& pointer = stage_.pointer();
  if (event.type == SDL_FINGERDOWN) {
    pointer.press(at);
  } else if (event.type == SDL_FINGERMOTION) {
    pointer.move(at);
  } else {
    // SDL reports a cancelled touch as a lifted finger too.
    finger_.reset();
    pointer.release(at);
    // A lifted finger no longer points anywhere, unlike a mouse.
    pointer.leave();
  }
}

void Input::windowChanged(const SDL_WindowEvent& event) {
  // Focus gained in the background is passed over; coming to the foreground sets it.
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && foreground_) setFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
  if (event.event == SDL_WINDOWEVENT_LEAVE && !finger_) stage_.pointer().leave();
}

void Input::setFocus(bool focused) {
  if (!focused) {
    mouseDown_ = false;
    finger_.reset();
    // An unfocused window can be pressed too, and then the stage sees no change of focus.
    stage_.pointer().lose();
  }
  stage_.setFocus(focused);
}

}  // namespace vurna::sdl
