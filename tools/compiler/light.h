// A c:light, which is painted into the pictures beneath it.
#pragma once

#include <map>
#include <mutex>

#include "tools/compiler/raster.h"

namespace vurna::art {

class Light {
 public:
  enum class Blend { Normal, Screen, Multiply };

  Light(Blend blend, Artwork artwork);

  std::string description() const;
  // Changes the image's colours and leaves its alpha. May be called from many threads.
  void shineOn(Image& image, double density);

 private:
  const Image& rendered(double density);

  Blend blend_;
  Artwork artwork_;
  std::mutex mutex_;
  std::map<double, Image> byDensity_;
};

}  // namespace vurna::art
