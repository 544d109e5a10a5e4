// Makes pictures of drawings: on all cores, and only those that are not in the cache.
#pragma once

#include "platform/movie.h"
#include "tools/compiler/light.h"

namespace vurna::art {

struct Drawing {
  Artwork artwork;
  // Pixels to a unit of the movie.
  double density = 2;
  // What moves is kept some way beyond its viewBox, because it may come into sight.
  bool moves = false;
  std::vector<std::shared_ptr<Light>> lights;
};

struct PlacedPicture {
  // Null if nothing of the drawing shows. Equal pictures are one object.
  std::shared_ptr<const Picture> picture;
  // In the movie's units.
  Rect area;
};

std::vector<PlacedPicture> makePictures(std::vector<Drawing> drawings,
                                        const std::filesystem::path& cacheFolder);

}  // namespace vurna::art
