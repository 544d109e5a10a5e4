/*
 * Blends a rendered light into premultiplied pictures, channel by channel. The light is rendered
 * once for each density and kept, so that later pictures and other threads can read the same
 * pixels.
 */
#include "tools/compiler/light.h"

#include <algorithm>

namespace vurna::art {
namespace {

int times(int a, int b) { return (a * b + 127) / 255; }

// Beyond its box the light is as at its edge, for the parts that move in from there.
void blendInto(Image& image, const Image& light, auto blend) {
  const PixelBox box = image.box();
  const PixelBox lit = light.box();
  for (int y = box.top; y < box.bottom; ++y) {
    const int lightY = std::clamp(y, lit.top, lit.bottom - 1);
    for (int x = box.left; x < box.right; ++x) {
      Pixel& pixel = image.at(x, y);
      const Pixel source = light.at(std::clamp(x, lit.left, lit.right - 1), lightY);
      if (pixel.alpha == 0 || source.alpha == 0) continue;
      for (auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
        const int value = blend(pixel.*channel, pixel.alpha, source.*channel, source.alpha);
        // In a premultiplied pixel no colour may exceed the alpha.
        pixel.*channel = static_cast<std::uint8_t>(std::min<int>(value, pixel.alpha));
      }
    }
  }
}

}  // namespace

Light::Light(Blend blend, Artwork artwork) : blend_(blend), artwork_(std::move(artwork)) {}

std::string Light::description() const {
  return std::to_string(static_cast<int>(blend_)) + artwork_.description();
}

void Light::shineOn(Image& image, double density) {
  const Image& light = rendered(density);
  // An empty box has no edge pixel to clamp to.
  if (light.box().empty()) return;
  switch (blend_) {
    case Blend::Normal:
      return blendInto(image, light, [](int colour, int alpha, int source, int sourceAlpha) {
        // Colour 100 at alpha 200 under source 50 at alpha 128 gives 39 + 50 = 89.
        return times(source, alpha) + times(colour, 255 - sourceAlpha);
      });
    case Blend::Screen:
      return blendInto(image, light, [](int colour, int alpha, int source, int) {
        // Brightens towards the pixel's alpha: colour 100, alpha 200 and source 51 give 100 + 20 =
        // 120.
        return colour + times(source, alpha - colour);
      });
    case Blend::Multiply:
      return blendInto(image, light, [](int colour, int, int source, int sourceAlpha) {
        // White light, whose source equals its alpha, changes nothing; an opaque source of 51
        // turns 200 into 40.
        return times(colour, 255 - sourceAlpha + source);
      });
  }
}

const Image& Light::rendered(double density) {
  // Held while rendering, so threads that want the same density wait for one rendering. The
  // returned reference outlives the lock because a map does not move its entries and none is
  // removed here.
  const std::scoped_lock lock(mutex_);
  if (!byDensity_.contains(density)) {
    const PixelBox box = PixelBox::of(artwork_.toMovie.apply(artwork_.viewBox), density);
    byDensity_.emplace(density, artwork_.render(box, density));
  }
  return byDensity_.at(density);
}

}  // namespace vurna::art
