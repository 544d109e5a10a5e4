/*
 * Runs the music from the frame of the mute button: 1 is on, 2 is muted. `init` starts the music
 * and hooks up the button and the focus events, which use the same two switches.
 */
#include "framework/level_sound.h"

#include "platform/services.h"

namespace vurna {

void LevelSound::init() {
  startMusic();
  mute_mc().armClick([this] { muteFunction(); });
  reel_.onFocusGained = [this] { onAppActivated(); };
  reel_.onFocusLost = [this] { onAppDeactivated(); };
}

void LevelSound::playsound(const std::string& id) const { reel_.playSound(id, 1, 1); }

Clip& LevelSound::mute_mc() const { return reel_.root()["mute_mc"]; }

bool LevelSound::soundOn() const { return mute_mc().frameNumber() == 1; }

// Does not stop music that is already playing: `muteFunction` calls this only when muted, and
// `onAppActivated` stops all sounds first.
void LevelSound::startMusic() const {
  mute_mc().stopAt(1);
  reel_.playSound("bgsnd", 0, Audio::kWithoutEnd);
}

void LevelSound::mute() const {
  mute_mc().stopAt(2);
  reel_.stopAllSounds();
}

void LevelSound::muteFunction() const { soundOn() ? mute() : startMusic(); }

void LevelSound::onAppActivated() {
  addStatus_ = 1;
  // A level that was loaded without the focus has its music on already.
  reel_.stopAllSounds();
  soundOn() && dismiss_ad_ == 0 ? startMusic() : mute();
}

void LevelSound::onAppDeactivated() {
  addStatus_ = 0;
  mute();
}

}  // namespace vurna
