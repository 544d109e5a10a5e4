// Makes the pixels that textures are filled with: pictures, their glows and lines of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// Decodes into one buffer that it keeps, because memory fresh from the system takes longer to touch
// than a picture takes to decode. Its bitmaps are therefore good only until its next call.
class Decoder {
 public:
  using Pictures = std::span<const std::shared_ptr<const Picture>>;
  // The pixel format of every decoded picture.
  static constexpr std::uint32_t kFormat = SDL_PIXELFORMAT_RGBA32;

  // Decodes as many of the first pictures as fit the buffer, at least one, with their strips shared
  // out among the other cores. Meanwhile this thread gets to work with the pictures being decoded.
  // A damaged strip is left blank.
  std::vector<Bitmap> decodeSome(Pictures pictures,
                                 const std::function<void(Pictures)>& meanwhile = {});
  // As decodeSome, on a thread of its own beside one that goes on drawing, and is left its core.
  std::vector<Bitmap> decodeBeside(Pictures pictures);
  Bitmap decode(const std::shared_ptr<const Picture>& picture);

 private:
  std::vector<Bitmap> decode(Pictures pictures, const std::function<void(Pictures)>& meanwhile,
                             unsigned sparedCores);

  // Not a vector, which would touch it all on one core before the others could start.
  std::unique_ptr<std::uint32_t[]> buffer_;
  std::size_t capacity_ = 0;
};

// A decoded picture's silhouette in white, blurred so that it reaches this many pixels further each
// way.
Bitmap halo(const Bitmap& picture, int reachX, int reachY, double strength);

// White, so that one texture serves every colour.
Bitmap lettering(const Bytes& font, const std::string& text, int pixelSize);

}  // namespace vurna::sdl
