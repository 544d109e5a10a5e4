/*
 * Takes the clip through its frames: the won level is unloaded at 10, a bar fills during the stop
 * at 11, the next level is asked for at 17, and the clip returns to frame 1. Two clocks time the
 * wait, a count of frames and a five-second timer, and the clip goes on once both are done.
 */
#include "shell/loading_screen.h"

#include <string>

namespace vurna {
namespace {

constexpr double kSecond = 1000;

void showBar(const Clip& screen, double filled, std::string text) {
  const Clip& content = screen["bar_content"];
  content["Loader_txt"].text = std::move(text);
  content["loadbar"]["bar"].pose.scaleX = filled;
}

}  // namespace

void LoadingScreen::bind(Clip& screen) {
  screen.setFrameAction(1, [&screen] { screen.stop(); });
  screen.setFrameAction(10, steps_.remove_level);
  screen.setFrameAction(kWaitFrame, [this, &screen] {
    screen.stop();
    steps_.level_inc_fun1();
    startBar(screen);
  });
  screen.setFrameAction(15, [&screen] { screen.playFrom(16); });
  screen.setFrameAction(17, steps_.add_another);
  screen.setFrameAction(23, [&screen] { screen.stopAt(1); });
}

void LoadingScreen::startBar(Clip& screen) {
  // Reset here because the same object serves every run of the screen.
  frameLoaded_ = 0;
  interstitialSkip_ = false;
  showBar(screen, 0, "");
  reel_.onEnterFrame = [this, &screen] { progressing(screen); };
  constexpr double timerPreloader = delaycount * kSecond;
  reel_.callLater(timerPreloader, [this] { startGamePreloader(); });
}

void LoadingScreen::progressing(Clip& screen) {
  constexpr double totalFrameToLoad = kFrameRate * delaycount;
  const double percentage = ++frameLoaded_ / totalFrameToLoad;
  const int whole = static_cast<int>(percentage * 100);
  showBar(screen, percentage, std::to_string(whole) + "%");
  if (whole < 100) return;
  reel_.onEnterFrame = nullptr;
  // The first check comes a second after the bar is full, so the wait lasts about six seconds, or
  // longer if the timer is late.
  intervalWaitLoadGame_ = reel_.setInterval(kSecond, [this, &screen] { doLoadGame(screen); });
}

void LoadingScreen::startGamePreloader() { interstitialSkip_ = true; }

void LoadingScreen::doLoadGame(Clip& screen) {
  if (!interstitialSkip_) return;
  reel_.cancel(intervalWaitLoadGame_);
  screen.playFrom(kWaitFrame);
}

}  // namespace vurna
