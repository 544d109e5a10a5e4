// The screen between a won level and the next. Its bar measures time: nothing loads until it ends.
#pragma once

#include <utility>

#include "platform/clip.h"
#include "platform/reel.h"

namespace vurna {

class LoadingScreen {
 public:
  // What the screen asks of the shell, in this order.
  struct Steps {
    Action remove_level;
    Action level_inc_fun1;
    Action add_another;
  };

  LoadingScreen(Reel& reel, Steps steps) : reel_(reel), steps_(std::move(steps)) {}

  // A run ends with its clip. Only a level can take the clip off the stage early, and the level is
  // gone before the bar starts, so there is never a timer to cancel.
  void bind(Clip& screen);

 private:
  static constexpr int kWaitFrame = 11;
  // The length of the wait in seconds.
  static constexpr int delaycount = 5;

  void startBar(Clip& screen);
  void progressing(Clip& screen);
  void startGamePreloader();
  void doLoadGame(Clip& screen);

  Reel& reel_;
  Steps steps_;
  double frameLoaded_ = 0;
  // The countdown has ended.
  bool interstitialSkip_ = false;
  TimerId intervalWaitLoadGame_{};
};

}  // namespace vurna
