// Makes the pixels that textures are filled with: pictures, their glows and lines of text.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/movie.h"
#include "platform/sdl/handles.h"

namespace vurna::sdl {

struct Bitmap {
  // Straight alpha, 32 bits. Null if there is nothing to show.
  SurfaceHandle surface;
  // A text's baseline, in pixels from the top.
  int baseline = 0;
};

// Shares the strips of all the pictures out among the cores. A damaged strip is left blank.
std::vector<Bitmap> decode(std::span<const Picture* const> pictures);
Bitmap decode(const Picture& picture);

// The picture's silhouette in white, blurred so that it reaches this many pixels further each way.
Bitmap halo(const Picture& picture, int reachX, int reachY, double strength);

// White, so that one texture serves every colour.
Bitmap lettering(const Bytes& font, const std::string& text, int pixelSize);

}  // namespace vurna::sdl
