// Sound through SDL2_mixer.
#pragma once

#include <memory>

#include "platform/services.h"

namespace vurna {

class Speakers : public Audio {
 public:
  explicit Speakers(Log& log);
  ~Speakers() override;

  // Opens the device, which may take a while, now rather than with the first sound. If there is
  // none, that is said once and the game stays silent.
  void open();

  // One endless sound plays at a time: a new one takes the place of the last.
  void play(std::shared_ptr<const Bytes> sound, int offsetMs, int repeats) override;
  void stopAllSounds() override;

 private:
  class Mixer;

  Log& log_;
  bool tried_ = false;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace vurna
