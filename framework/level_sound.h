// A level's music and effects, its mute button, and what losing the focus does to them.
#pragma once

#include <string>

#include "platform/reel.h"

namespace vurna {

class LevelSound {
 public:
  LevelSound(Reel& reel, int& addStatus, const int& dismiss_ad)
      : reel_(reel), addStatus_(addStatus), dismiss_ad_(dismiss_ad) {}

  void init();
  // "collect", "fix" or "click". The mute button is the music's: effects play regardless.
  void playsound(const std::string& id) const;

 private:
  // The frame that it shows is the only mute state there is.
  Clip& mute_mc() const;
  bool soundOn() const;
  void startMusic() const;
  void mute() const;

  void muteFunction() const;
  void onAppActivated();
  void onAppDeactivated();

  Reel& reel_;
  int& addStatus_;
  const int& dismiss_ad_;
};

}  // namespace vurna
