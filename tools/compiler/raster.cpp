/*
 * Renders artwork to pixels through librsvg and cairo. Artwork::render wraps the markup in a
 * document just as large as the wanted box, with a transform that brings the box's corner to 0 0,
 * and draws it straight into an Image's memory. PixelBox converts between units and the grid, and
 * an Image remembers its place on that grid, so cropping and finding ink work in the same
 * coordinates as rendering.
 */
#include "tools/compiler/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "tools/compiler/values.h"

namespace vurna::art {
namespace {

// Cairo keeps ARGB32 as a 32-bit number in the machine's byte order, which matches the order of
// Pixel's fields only on such machines.
static_assert(std::endian::native == std::endian::little);

// Keeps edges, and the widths between them, well within the range of an int.
constexpr double kFarthestPixel = 1e8;
constexpr double kMaxPixels = 1e8;

std::string sizeAttributes(double width, double height) {
  return " width=\"" + formatNumber(width) + "\" height=\"" + formatNumber(height) + "\"";
}

// The renderer gives every filter and translucent group a surface the size of the document, so the
// document is no larger than the box. The inner <svg> is what percentages refer to.
std::string documentOf(const Artwork& artwork, const PixelBox& box, double density) {
  // The artwork's own matrix applies first, then the density, then the shift. At density 2 with
  // left at 100, x = 60 in the movie lands on pixel 20.
  const Matrix toBox{density, 0, 0, density, double(-box.left), double(-box.top)};
  return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")" +
         sizeAttributes(box.width(), box.height()) + "><g transform=\"" +
         formatTransform(toBox * artwork.toMovie) + R"("><svg overflow="visible")" +
         sizeAttributes(artwork.viewBox.width, artwork.viewBox.height) + ">" + artwork.markup +
         "</svg></g></svg>";
}

}  // namespace

// Rounding the edges picks pixels by their centres: 0.2 to 3.4 at density 2 is 0.4 to 6.8, which
// gives pixels 0 to 6. Areas that share an edge round it alike, so they neither overlap nor leave
// a gap.
PixelBox PixelBox::of(const Rect& area, double density) {
  const auto edge = [=](double units) {
    return static_cast<int>(
        std::round(std::clamp(units * density, -kFarthestPixel, kFarthestPixel)));
  };
  return {edge(area.x), edge(area.y), edge(area.right()), edge(area.bottom())};
}

Rect PixelBox::area(double density) const {
  return {left / density, top / density, width() / density, height() / density};
}

PixelBox PixelBox::grown(int margin) const {
  return {left - margin, top - margin, right + margin, bottom + margin};
}

// Boxes that do not meet give a right below the left, or a bottom below the top. Such a box counts
// as empty, but its width or height may be negative.
PixelBox PixelBox::intersected(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Image::Image(const PixelBox& box)
    : box_(box), pixels_(box.empty() ? 0 : static_cast<std::size_t>(box.width()) * box.height()) {}

PixelBox Image::inkBox() const {
  // Starts inside out, so the first pixel with ink sets all four sides. Rows run downwards, so the
  // latest row with ink is the bottom.
  PixelBox ink{box_.right, box_.bottom, box_.left, box_.top};
  for (int y = box_.top; y < box_.bottom; ++y) {
    for (int x = box_.left; x < box_.right; ++x) {
      if (at(x, y).alpha == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink.empty() ? PixelBox{} : ink;
}

// An image without pixels counts as opaque.
bool Image::isOpaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.alpha == 255; });
}

Image Image::cropped(const PixelBox& box) const {
  Image part(box);
  const PixelBox shared = box.intersected(box_);
  // The check for empty matters when only the width is negative: there would still be rows to
  // copy.
  for (int y = shared.top; y < shared.bottom && !shared.empty(); ++y) {
    std::copy_n(&at(shared.left, y), shared.width(), &part.at(shared.left, y));
  }
  return part;
}

// The image must outlive the surface and keep its pixels where they are. Rows follow each other
// without padding, four bytes to a pixel.
Surface Image::surface() {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                              CAIRO_FORMAT_ARGB32, box_.width(), box_.height(),
                                              box_.width() * int{sizeof(Pixel)}),
          cairo_surface_destroy};
}

// Serves as a key for cached renders, so whatever changes the look must be in it. Density is not,
// and callers that vary it add it themselves.
std::string Artwork::description() const {
  return markup + formatTransform(toMovie) + formatNumber(viewBox.x) + " " +
         formatNumber(viewBox.y) + sizeAttributes(viewBox.width, viewBox.height);
}

Image Artwork::render(const PixelBox& box, double density) const {
  if (box.empty()) return Image({});
  // Checked before memory is taken, and multiplied as doubles, because 50000 by 50000 would
  // already overflow an int.
  if (double(box.width()) * box.height() > kMaxPixels) where.fail("this is too large to render");
  Image image(box);
  const std::string document = documentOf(*this, box, density);
  const Surface surface = image.surface();
  const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, double(box.width()), double(box.height())};

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(),
                                &error),
      g_object_unref);
  if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
    // Copied before the error is cleared, which frees its message.
    const std::string reason = error ? error->message : "no reason given";
    g_clear_error(&error);
    where.fail("the drawing that starts here cannot be rendered: " + reason);
  }
  // Makes sure that all drawing has reached the pixels before they are read directly.
  cairo_surface_flush(surface.get());
  return image;
}

}  // namespace vurna::art
