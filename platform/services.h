// What the runtime needs of the device, apart from a screen and a pointer.
#pragma once

#include <memory>
#include <string>

#include "platform/movie.h"

namespace vurna {

class Audio {
 public:
  static constexpr int kWithoutEnd = 2147483647;

  virtual ~Audio() = default;
  // Plays an Ogg Vorbis file `repeats` times in a row, over whatever is playing already.
  virtual void play(std::shared_ptr<const Bytes> sound, int offsetMs, int repeats) = 0;
  virtual void stopAllSounds() = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens a page of the maker's site in a new window. The path starts with a slash.
  virtual void open(const std::string& path) = 0;
};

class Log {
 public:
  virtual ~Log() = default;
  // Debug output, never meant for the player.
  virtual void trace(const std::string& line) = 0;
  // Something went wrong that whoever runs the game should hear of.
  virtual void error(const std::string& line) = 0;
};

}  // namespace vurna
