/*
 * Moves the running movies through time: advanceTo steps the clock from one due time to the next,
 * and each step plays a movie frame or runs one piece of the scheduler's work. Both advanceTo and
 * setFocus close with endTurn, which deletes the reels that left the stage meanwhile. Until then a
 * retired reel waits in retired_, so a pointer taken earlier in the turn still points to a live
 * object.
 */
#include "platform/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vurna {
namespace {

double timeOfFrame(double frame) { return frame * 1000 / kFrameRate; }

}  // namespace

// Done while layers_ and retired_ still exist, because destroying a reel can lead back into
// retire().
Stage::~Stage() { freeRetired(); }

std::vector<Reel*> Stage::reels() const {
  std::vector<Reel*> all;
  all.reserve(layers_.size());
  for (const auto& [layer, reel] : layers_) all.push_back(reel);
  return all;
}

void Stage::advanceTo(double time) {
  for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
    // Asked before the clock moves, since afterwards nextFrameDue() gives the following frame. If
    // a frame and a timer fall due together, the frame goes first.
    const bool isFrame = due == nextFrameDue();
    scheduler_.moveTo(*due);
    if (isFrame) {
      playFrame();
    } else if (Reel* reel = reelOf(scheduler_.nextOwner())) {
      reel->run([this] { scheduler_.runNext(); });
    } else {
      scheduler_.runNext();
    }
  }
  scheduler_.moveTo(time);
  endTurn();
}

std::optional<double> Stage::nextDue() const {
  const auto frame = nextFrameDue();
  const auto timer = scheduler_.nextDue();
  if (frame && timer) return std::min(*frame, *timer);
  return frame ? frame : timer;
}

void Stage::setFocus(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) {
    pointer_.lose();
    pointer_.leave();
  }
  broadcast(focused ? &Reel::onFocusGained : &Reel::onFocusLost);
  endTurn();
}

void Stage::add(Reel& reel, int layer) { layers_.emplace(layer, &reel); }

Reel* Stage::reelOf(Scheduler::Owner owner) const {
  const auto found = std::ranges::find(
      layers_, owner, [](const auto& entry) -> Scheduler::Owner { return entry.second; });
  return found == layers_.end() ? nullptr : found->second;
}

void Stage::retire(std::unique_ptr<Reel> reel) {
  // Has to come before the move, which leaves reel null.
  std::erase_if(layers_, [&](const auto& entry) { return entry.second == reel.get(); });
  retired_.push_back(std::move(reel));
}

void Stage::broadcast(Action Reel::*event) const {
  for (Reel* reel : reels()) {
    // A copy, because a handler may clear or replace itself while it runs, as the loading screen's
    // does once its bar is full.
    const Action handler = reel->*event;
    if (handler && reel->running()) reel->run(handler);
  }
}

void Stage::endTurn() {
  pointer_.refresh();
  for (Reel* reel : reels()) reel->sweep();
  freeRetired();
}

void Stage::freeRetired() {
  // A reel's script may own a loader, which retires another reel as it goes.
  while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

// The result is strictly later than now(). At 25 frames a second and 40 ms, frame 1 is due at 40
// and so is passed over for frame 2 at 80.
std::optional<double> Stage::nextFrameDue() const {
  if (std::ranges::none_of(reels(), &Reel::needsFrames)) return std::nullopt;
  // Settled by comparing times, so that rounding neither repeats a frame nor skips one.
  double frame = std::floor(now() * kFrameRate / 1000);
  while (timeOfFrame(frame) <= now()) ++frame;
  return timeOfFrame(frame);
}

void Stage::playFrame() {
  // A movie that fails on the way is unloaded, and takes no further part in the frame.
  const auto each = [this](void (Reel::*step)()) {
    for (Reel* reel : reels()) {
      if (reel->running()) reel->run([reel, step] { (reel->*step)(); });
    }
  };
  each(&Reel::advance);
  broadcast(&Reel::onEnterFrame);
  each(&Reel::runActions);
}

}  // namespace vurna
