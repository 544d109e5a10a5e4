/*
 * Keeps a clock that moves only when told, with timers and pose animations on it. moveTo() sets
 * the time and writes the animated poses; runNext() runs the earliest timer. An animation has a
 * timer that marks its end, and goes when that timer does. So the caller must move to a timer's
 * due time before running it, or the pose stops short of its target.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vurna {
namespace {

// Fast at first: halfway through the time, 0.75 of the way is done.
double easeOut(double t) { return t * (2 - t); }

}  // namespace

TimerId Scheduler::callLater(Owner owner, double ms, Action action) {
  const TimerId id{++lastId_};
  timers_.push_back({id, owner, now_ + ms, std::nullopt, std::move(action)});
  return id;
}

TimerId Scheduler::setInterval(Owner owner, double ms, Action action) {
  const TimerId id = callLater(owner, ms, std::move(action));
  timers_.back().period = ms;
  return id;
}

void Scheduler::animate(Owner owner, Pose& pose, const TweenTarget& target, double ms,
                        Action done) {
  std::vector<Channel> channels;
  const auto add = [&](double Pose::*property, std::optional<double> to,
                       std::optional<double> control = std::nullopt) {
    if (to) channels.push_back({property, pose.*property, *to, control});
  };
  add(&Pose::x, target.x, target.via ? std::optional(target.via->x) : std::nullopt);
  add(&Pose::y, target.y, target.via ? std::optional(target.via->y) : std::nullopt);
  add(&Pose::scaleX, target.scale);
  add(&Pose::scaleY, target.scale);
  add(&Pose::rotation, target.rotation);

  const auto taken = [&](const Channel& old) {
    return std::ranges::count(channels, old.property, &Channel::property) > 0;
  };
  for (Tween& running : tweens_) {
    if (running.pose == &pose && std::erase_if(running.channels, taken) > 0) {
      // The newer animation takes over the shared properties. The older one loses its action but
      // keeps its timer, as its other channels may still run.
      std::ranges::find(timers_, running.timer, &Timer::id)->action = nullptr;
    }
  }
  tweens_.push_back({callLater(owner, ms, std::move(done)), &pose, now_, ms, std::move(channels)});
}

void Scheduler::stopAnimating(const Pose& pose) {
  for (auto tween = std::ranges::find(tweens_, &pose, &Tween::pose); tween != tweens_.end();
       tween = std::ranges::find(tweens_, &pose, &Tween::pose)) {
    cancel(tween->timer);
  }
}

void Scheduler::cancel(TimerId id) {
  std::erase_if(tweens_, [=](const Tween& tween) { return tween.timer == id; });
  std::erase_if(timers_, [=](const Timer& timer) { return timer.id == id; });
}

void Scheduler::cancelAll(Owner owner) {
  std::erase_if(timers_, [=](const Timer& timer) { return timer.owner == owner; });
  std::erase_if(tweens_, [&](const Tween& tween) {
    return std::ranges::count(timers_, tween.timer, &Timer::id) == 0;
  });
}

bool Scheduler::hasWork(Owner owner) const {
  return std::ranges::count(timers_, owner, &Timer::owner) > 0;
}

std::vector<Scheduler::Timer>::const_iterator Scheduler::firstDue() const {
  return std::ranges::min_element(timers_, {}, &Timer::due);
}

std::optional<double> Scheduler::nextDue() const {
  if (timers_.empty()) return std::nullopt;
  return firstDue()->due;
}

void Scheduler::moveTo(double time) {
  now_ = std::max(now_, time);
  for (const Tween& tween : tweens_) {
    // A length of 0 is over at once, so it never reaches the division.
    const bool over = now_ >= tween.start + tween.length;
    const double t = over ? 1 : easeOut((now_ - tween.start) / tween.length);
    for (const auto& [property, from, to, control] : tween.channels) {
      // With a control value the path is a quadratic curve: from 0 by way of 10 to 0, it stands at
      // 5 when t is 0.5.
      tween.pose->*property =
          control ? std::lerp(std::lerp(from, *control, t), std::lerp(*control, to, t), t)
                  : std::lerp(from, to, t);
    }
  }
}

void Scheduler::runNext() {
  Timer timer = *firstDue();
  cancel(timer.id);
  if (timer.period) {
    // Counts from the due time, not from now, so lateness doesn't add up: 100 with a period of 40
    // gives 140.
    timer.due += *timer.period;
    // Back in the list before the action runs, so the action can cancel its own interval.
    timers_.push_back(timer);
  }
  if (timer.action) timer.action();
}

}  // namespace vurna
