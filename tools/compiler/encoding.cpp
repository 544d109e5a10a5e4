/*
 * Turns premultiplied pixels into WebP strips and back. Encoding undoes the premultiplication,
 * spreads colour into clear pixels near coloured ones and cuts the picture into strips of a fixed
 * height, the last one perhaps shorter. Decoding writes each strip straight into its rows of one
 * image and premultiplies again. The compression is lossy, so a round trip need not give back the
 * exact pixels.
 */
#include "tools/compiler/encoding.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <stdexcept>

namespace vurna::art {
namespace {

// As high as lets all the movies together stay under 40 MB.
constexpr float kQuality = 75;
constexpr int kAlphaQuality = 75;
// The smallest files: drawing the art takes far longer than packing it, at any effort.
constexpr int kEffort = 6;
// Sharp colour edges cost time, and matter most on small things such as glyphs.
constexpr int kMaxSharpPixels = 512 * 512;
constexpr int kBleed = 2;

constexpr std::uint8_t Pixel::*kColours[] = {&Pixel::red, &Pixel::green, &Pixel::blue};

// Rounds to the nearest: colour 64 at alpha 128 becomes (16320 + 64) / 128 = 128. Alpha 0 would
// divide by zero, and alpha 255 changes nothing.
void unpremultiply(Image& image) {
  for (Pixel& pixel : image.pixels()) {
    if (pixel.alpha == 0 || pixel.alpha == 255) continue;
    for (auto colour : kColours) {
      pixel.*colour = std::min(255, (pixel.*colour * 255 + pixel.alpha / 2) / pixel.alpha);
    }
  }
}

// Gives the clear pixels beside coloured ones their colour, or scaling would darken the edges.
void bleed(Image& image) {
  std::vector<Pixel>& pixels = image.pixels();
  const int width = image.box().width();
  const int height = image.box().height();
  // Distance 0 marks a coloured pixel, and kBleed + 1, here 3, a clear one that is not reached
  // yet.
  std::vector<std::uint8_t> distance(pixels.size());
  std::ranges::transform(pixels, distance.begin(),
                         [](Pixel pixel) { return pixel.alpha ? 0 : kBleed + 1; });
  const auto spreadFrom = [&](int x, int y, int step) {
    const Pixel source = pixels[y * width + x];
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
      for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
        // Skips pixels reached in this step or an earlier one, so coloured pixels are never
        // overwritten and the first neighbour to arrive decides the colour.
        if (distance[ny * width + nx] <= step) continue;
        distance[ny * width + nx] = step;
        pixels[ny * width + nx] = {source.blue, source.green, source.red, 0};
      }
    }
  };
  for (int step = 1; step <= kBleed; ++step) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Only pixels settled in the step before spread, so colour moves one pixel per step.
        if (distance[y * width + x] == step - 1) spreadFrom(x, y, step);
      }
    }
  }
}

Bytes encodeStrip(const Pixel* pixels, int width, int height, bool sharp) {
  WebPConfig config;
  WebPPicture strip;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kQuality) || !WebPPictureInit(&strip)) {
    throw std::runtime_error("libwebp is of the wrong version");
  }
  config.method = kEffort;
  config.alpha_quality = kAlphaQuality;
  config.use_sharp_yuv = sharp;

  Bytes file;
  // Must be set before the import: it keeps the pixels as ARGB, which the sharp conversion to YUV
  // starts from.
  strip.use_argb = 1;
  strip.width = width;
  strip.height = height;
  strip.custom_ptr = &file;
  strip.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    Bytes& out = *static_cast<Bytes*>(picture->custom_ptr);
    out.insert(out.end(), data, data + size);
    return 1;
  };
  const bool encoded = WebPPictureImportBGRA(&strip, &pixels->blue, width * int{sizeof(Pixel)}) &&
                       WebPEncode(&config, &strip);
  // Freed before the check, so that a failed encoding leaks nothing.
  WebPPictureFree(&strip);
  if (!encoded) throw std::runtime_error("a picture cannot be encoded");
  return file;
}

}  // namespace

Picture encodePicture(Image image) {
  const PixelBox box = image.box();
  Picture picture{box.width(), box.height(), image.isOpaque()};
  if (!picture.opaque) {
    unpremultiply(image);
    bleed(image);
  }
  // Decided for the whole picture, so that its strips are encoded alike. 600 by 400 is 240000
  // pixels and sharp; 600 by 500 is 300000 and not.
  const bool sharp = box.width() * box.height() <= kMaxSharpPixels;
  for (int y = box.top; y < box.bottom; y += Picture::kStripHeight) {
    const int rows = std::min(Picture::kStripHeight, box.bottom - y);
    picture.strips.push_back(encodeStrip(&image.at(box.left, y), box.width(), rows, sharp));
  }
  return picture;
}

Image decodePicture(const Picture& picture) {
  Image image({0, 0, picture.width, picture.height});
  const int stride = picture.width * int{sizeof(Pixel)};
  int y = 0;
  for (const Bytes& strip : picture.strips) {
    // The bytes from this strip's first row to the end of the image, so that a strip too large for
    // them fails instead of being written past the end.
    const std::size_t room = static_cast<std::size_t>(picture.height - y) * stride;
    if (!WebPDecodeBGRAInto(strip.data(), strip.size(), &image.at(0, y).blue, room, stride)) {
      throw std::runtime_error("a picture cannot be decoded");
    }
    y += Picture::kStripHeight;
  }
  for (Pixel& pixel : image.pixels()) {
    for (auto colour : kColours) pixel.*colour = (pixel.*colour * pixel.alpha + 127) / 255;
  }
  return image;
}

}  // namespace vurna::art
