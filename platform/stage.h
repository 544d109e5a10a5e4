// The stage: the running movies, the pointer and the clock. It has no window and no time of its
// own; whoever owns it feeds it events and says how late it is.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/pointer.h"
#include "platform/reel.h"
#include "platform/scheduler.h"
#include "platform/services.h"

namespace vurna {

class Stage {
 public:
  explicit Stage(Audio& audio) : audio_(audio) {}
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Audio& audio() { return audio_; }
  Pointer& pointer() { return pointer_; }
  Scheduler& scheduler() { return scheduler_; }
  // Bottom first.
  std::vector<Reel*> reels() const;

  // Milliseconds since the stage was made.
  double now() const { return scheduler_.now(); }
  // Runs every movie frame, delay and tween completion up to that time, in order of due time. A
  // long stall therefore ends exactly as the same time in small steps would.
  void advanceTo(double time);
  // When the next of them is due; nothing if only an event can change the stage.
  std::optional<double> nextDue() const;
  // A tween is running, so the picture changes all the time and not only at nextDue().
  bool animating() const { return scheduler_.animating(); }

  // Tells the movies of each real change. Losing the focus also loses the pointer.
  void setFocus(bool focused);

  // The pictures that are about to show, for whoever draws to get ready beforehand. Each new
  // foresight replaces the last; taking one leaves none.
  void foresee(std::vector<std::shared_ptr<const Picture>> pictures) {
    foreseen_ = std::move(pictures);
  }
  std::vector<std::shared_ptr<const Picture>> takeForeseen() {
    return std::exchange(foreseen_, {});
  }

 private:
  friend class Loader;
  friend class Pointer;

  void add(Reel& reel, int layer);
  // Null if the owner is no movie on the stage.
  Reel* reelOf(Scheduler::Owner owner) const;
  void retire(std::unique_ptr<Reel> reel);
  void broadcast(Action Reel::*event) const;
  // No handler is running: frees what has left the stage.
  void endTurn();
  void freeRetired();

  std::optional<double> nextFrameDue() const;
  void playFrame();

  Audio& audio_;
  Scheduler scheduler_;
  Pointer pointer_{*this};
  std::multimap<int, Reel*> layers_;
  std::vector<std::unique_ptr<Reel>> retired_;
  std::vector<std::shared_ptr<const Picture>> foreseen_;
  bool focused_ = true;
};

}  // namespace vurna
