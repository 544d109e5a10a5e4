// The stage's clock, and everything that waits on it: delays, intervals and tweens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace vurna {

using Action = std::function<void()>;

// Names a delay or an interval, so that it can be cancelled. The default value names none.
enum class TimerId : std::uint64_t {};

// Where a tween ends. What is left out is left alone.
struct TweenTarget {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;
  std::optional<double> rotation;
  // Bends the way to x, y into the quadratic Bezier curve with this control point.
  std::optional<Point> via;
};

class Scheduler {
 public:
  // Whose work something is; only ever compared.
  using Owner = const void*;

  // Milliseconds since the stage was made.
  double now() const { return now_; }

  TimerId callLater(Owner owner, double ms, Action action);
  TimerId setInterval(Owner owner, double ms, Action action);
  // Takes its properties from any tween that has them, and that tween's completion never runs.
  // The pose must live until the tween ends or its owner's work is cancelled.
  void animate(Owner owner, Pose& pose, const TweenTarget& target, double ms, Action done);
  // Ends the pose's tweens where they are, without their completions.
  void stopAnimating(const Pose& pose);

  void cancel(TimerId id);
  void cancelAll(Owner owner);

  bool hasWork(Owner owner) const;
  bool animating() const { return !tweens_.empty(); }
  std::optional<double> nextDue() const;

  // Moves the clock and the tweens on. Never goes past nextDue().
  void moveTo(double time);
  // Whose work runNext() would run. There must be some.
  Owner nextOwner() const { return firstDue()->owner; }
  // Runs what is due first; of several due at once, the one that was asked for first.
  void runNext();

 private:
  struct Timer {
    TimerId id;
    Owner owner;
    double due;
    std::optional<double> period;
    Action action;
  };

  struct Channel {
    double Pose::*property;
    double from;
    double to;
    std::optional<double> control;
  };

  // Ends when its timer, which holds the completion, falls due.
  struct Tween {
    TimerId timer;
    Pose* pose;
    double start;
    double length;
    std::vector<Channel> channels;
  };

  std::vector<Timer>::const_iterator firstDue() const;

  double now_ = 0;
  std::uint64_t lastId_ = 0;
  std::vector<Timer> timers_;
  std::vector<Tween> tweens_;
};

}  // namespace vurna
