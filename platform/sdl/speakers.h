// Sound through SDL2_mixer.
#pragma once

#include <memory>

#include "platform/services.h"

namespace vurna {

class Speakers : public Audio {
 public:
  // With no audio device it says so once, and stays silent.
  explicit Speakers(Log& log);
  ~Speakers() override;

  // One endless sound plays at a time: a new one takes the place of the last.
  void play(std::shared_ptr<const Bytes> sound, int offsetMs, int repeats) override;
  void stopAllSounds() override;

 private:
  class Mixer;

  Log& log_;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace vurna
