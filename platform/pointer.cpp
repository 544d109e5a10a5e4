/*
 * Finds the clip under the pointer and tells clips about presses, clicks and hovering. A move,
 * press or release stores the new position and calls refresh(), which moves a dragged clip and
 * works out the hover again. Targets are sought from the last reel and the top child downwards,
 * with the point mapped into each clip's own coordinates on the way. Clips are held as plain
 * pointers, so forget() must be called before one is destroyed.
 */
#include "platform/pointer.h"

#include <utility>

#include "platform/clip.h"
#include "platform/stage.h"

namespace vurna {
namespace {

// `point` goes from the parent's coordinates to the clip's; nothing if the clip can't be there.
std::optional<Point> enter(const Clip& clip, Point point) {
  const auto inverse = clip.visible ? clip.pose.matrix().inverted() : std::nullopt;
  if (!inverse) return std::nullopt;
  const Point local = inverse->apply(point);
  const auto& mask = clip.symbol().mask;
  if (mask && !mask->contains(local)) return std::nullopt;
  return local;
}

// A hit area replaces the picture and the children. The clip's own mask isn't tested here, since
// enter() has done so.
bool covers(const Clip& clip, Point local) {
  const Symbol& symbol = clip.symbol();
  if (symbol.hitArea) return symbol.hitArea->contains(local);
  return symbol.pictureArea.contains(local) ||
         std::ranges::any_of(clip.children(), [&](const auto& child) {
           const auto inner = enter(*child, local);
           return inner && covers(*child, *inner);
         });
}

Clip* hit(Clip& clip, Point point, bool enabled) {
  const auto local = enter(clip, point);
  if (!local) return nullptr;
  // Disabling a clip silences all beneath it too, though a solid one there still blocks the
  // pointer.
  enabled = enabled && clip.inputEnabled;
  for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
    if (Clip* target = hit(**child, *local, enabled)) return target;
  }
  const bool listens = enabled && (clip.onPress || clip.onClick || clip.onHoverIn);
  return (listens || clip.symbol().solid) && covers(clip, *local) ? &clip : nullptr;
}

// Asked apart from targetAt(), which may return a solid clip whose input is off.
bool takesInput(const Clip* clip) {
  if (clip == nullptr) return false;
  for (; clip != nullptr; clip = clip->parent()) {
    if (!clip->inputEnabled) return false;
  }
  return true;
}

}  // namespace

// Runs a copy, because a handler may disarm its own clip.
void Pointer::notify(const Clip* clip, Action Clip::*event) {
  if (clip == nullptr || !clip->onStage()) return;
  if (const Action handler = clip->*event) clip->reel().run(handler);
}

void Pointer::move(Point to) {
  position_ = to;
  present_ = true;
  refresh();
}

void Pointer::press(Point at) {
  // Ends a press that was never released, at the old position, so it comes before the move.
  lose();
  move(at);
  down_ = true;
  pressed_ = targetAt(at);
  if (takesInput(pressed_)) notify(pressed_, &Clip::onPress);
  stage_.endTurn();
}

void Pointer::release(Point at) {
  move(at);
  endPress(true);
}

void Pointer::lose() { endPress(false); }

void Pointer::leave() {
  present_ = false;
  refresh();
}

bool Pointer::showsHand() const {
  return dragged_ != nullptr || (hovered_ != nullptr && hovered_->handCursor);
}

Clip* Pointer::targetAt(Point point) const {
  if (!kStageArea.contains(point)) return nullptr;
  const std::vector<Reel*> reels = stage_.reels();
  for (auto reel = reels.rbegin(); reel != reels.rend(); ++reel) {
    if (Clip* target = hit((*reel)->root(), point, true)) return target;
  }
  return nullptr;
}

void Pointer::drag(Clip* clip) {
  dragged_ = clip;
  refresh();
}

void Pointer::forget(const Clip& clip) {
  for (Clip** held : {&pressed_, &hovered_, &dragged_}) {
    if (*held == &clip) *held = nullptr;
  }
}

void Pointer::refresh() {
  if (dragged_ != nullptr) dragged_->moveTo(dragged_->fromStage(position_));

  Clip* over = present_ && dragged_ == nullptr ? targetAt(position_) : nullptr;
  if (!takesInput(over)) over = nullptr;
  if (over == hovered_) return;
  // The new hover is stored before either handler runs, since a drag started there would call
  // refresh() again.
  notify(std::exchange(hovered_, over), &Clip::onHoverOut);
  notify(over, &Clip::onHoverIn);
}

void Pointer::endPress(bool mayClick) {
  // Without a press under way nothing happens, so a lose() after a release is ignored.
  if (!std::exchange(down_, false)) return;
  const Clip* pressed = std::exchange(pressed_, nullptr);
  // A click needs the same clip on top at both press and release.
  if (mayClick && takesInput(pressed) && pressed == targetAt(position_)) {
    notify(pressed, &Clip::onClick);
  }
  stage_.broadcast(&Reel::onStageRelease);
  stage_.endTurn();
}

}  // namespace vurna
