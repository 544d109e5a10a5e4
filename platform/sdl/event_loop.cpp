#include "platform/sdl/event_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/sdl/input.h"

namespace vurna {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds. A frame may start this much early, so that a late wake-up misses no refresh.
constexpr double kHeadStart = 1.5;
// Milliseconds. A quit signal that comes just before the loop falls asleep does not wake it.
constexpr double kLongestSleep = 1000;

class EventLoop {
 public:
  EventLoop(Stage& stage, Window& window, const BannerSource& banner)
      : stage_(stage), window_(window), banner_(banner), input_(stage) {}

  void run() {
    while (!closed_) {
      stage_.advanceTo(now());
      // Not every driver waits for the display, and a mouse reports far more often than that.
      const bool frameOwed = stage_.now() < nextFrame_;
      if (!frameOwed) showFrame();

      double wake = stage_.nextDue().value_or(stage_.now() + kLongestSleep);
      if (frameOwed || stage_.animating() || preparing_) wake = std::min(wake, nextFrame_);
      handleEventsOrSleep(wake);
    }
  }

 private:
  struct Frame {
    DisplayList list;
    std::optional<DisplayList> banner;

    bool operator==(const Frame&) const = default;
  };

  double now() const {
    return stageTimeAtStart_ +
           std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

  void showFrame() {
    nextFrame_ = stage_.now() + window_.refreshPeriod() - kHeadStart;
    if (!input_.inForeground()) {
      preparing_ = false;
      return;
    }
    window_.showHand(stage_.pointer().showsHand());
    Frame frame{displayList(stage_), banner_()};
    if (frame != shown_) {
      window_.draw(frame.list, frame.banner);
      shown_ = std::move(frame);
    }
    preparing_ = window_.prepare();
  }

  void handleEventsOrSleep(double until) {
    const double sleep = std::clamp(std::ceil(until - now()), 0.0, kLongestSleep);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(sleep)) == 0) return;
    handle(event);
    // Only what is queued already: a stream of new events must not hold up the picture.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
      handle(event);
  }

  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) closed_ = true;
    if (event.type == SDL_RENDER_DEVICE_RESET) window_.forgetTextures();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      window_.keepWithinDisplays();
    }
    if (spoilsPicture(event)) shown_.reset();
    stage_.advanceTo(now());
    input_.handle(event, window_.viewport());
    // A press may be about to open a view, whose pictures then get ready while it is held.
    if (const auto foreseen = stage_.takeForeseen(); !foreseen.empty()) {
      window_.foresee(foreseen);
      preparing_ = true;
    }
  }

  static bool spoilsPicture(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
      return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             event.window.event == SDL_WINDOWEVENT_RESTORED;
    }
    return event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_APP_DIDENTERFOREGROUND;
  }

  Stage& stage_;
  Window& window_;
  const BannerSource& banner_;
  sdl::Input input_;
  const Clock::time_point start_ = Clock::now();
  const double stageTimeAtStart_ = stage_.now();
  double nextFrame_ = 0;
  std::optional<Frame> shown_;
  // Pictures foreseen are still being got ready, a share on each frame.
  bool preparing_ = false;
  bool closed_ = false;
};

}  // namespace

void runEventLoop(Stage& stage, Window& window, const BannerSource& banner) {
  EventLoop(stage, window, banner).run();
}

}  // namespace vurna
