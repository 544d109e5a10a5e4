// Renders SVG into pixels. All pictures of one density share a grid that starts at the movie's 0 0.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "tools/compiler/element.h"

namespace vurna::art {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels of the grid; right and bottom lie just outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  // The pixels whose centres lie in the area.
  static PixelBox of(const Rect& area, double density);
  Rect area(double density) const;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return width() <= 0 || height() <= 0; }
  PixelBox grown(int margin) const;
  PixelBox intersected(const PixelBox& other) const;
};

// The bytes of cairo's ARGB32 on a little-endian machine.
struct Pixel {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t alpha = 0;
};

// Premultiplied, unless said otherwise.
class Image {
 public:
  explicit Image(const PixelBox& box);

  const PixelBox& box() const { return box_; }
  Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }
  std::vector<Pixel>& pixels() { return pixels_; }

  // The box around all that is not clear.
  PixelBox inkBox() const;
  bool isOpaque() const;
  // Clear where the box reaches beyond this image.
  Image cropped(const PixelBox& box) const;
  // Shares this image's pixels.
  Surface surface();

 private:
  std::size_t indexOf(int x, int y) const {
    return static_cast<std::size_t>(y - box_.top) * box_.width() + (x - box_.left);
  }

  PixelBox box_;
  std::vector<Pixel> pixels_;
};

// Plain drawing out of one file.
struct Artwork {
  std::string markup;
  Rect viewBox;
  // From the file's units.
  Matrix toMovie;
  Location where;

  // All that decides how it looks.
  std::string description() const;
  Image render(const PixelBox& box, double density) const;
};

}  // namespace vurna::art
