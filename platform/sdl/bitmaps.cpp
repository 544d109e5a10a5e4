/*
 * Turns WebP pictures into pixels, builds blurred white glows from their alpha, and draws lines of
 * white text. Pictures that fit are laid end to end in the decoder's buffer, and their surfaces
 * merely point into it. Each picture is cut into horizontal strips, which worker threads and the
 * calling thread take from a shared counter. The caller's own work runs in between, and the
 * bitmaps are returned only after the workers have been joined. Glows and text own their pixels,
 * so a later decode does not touch them.
 */
#include "platform/sdl/bitmaps.h"

#include <SDL_ttf.h>
#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>

namespace vurna::sdl {
namespace {

constexpr int kPixelBytes = 4;
constexpr int kAlphaByte = 3;
// A whole scene, and a little more.
constexpr std::size_t kBufferPixels = 1'600'000;

std::uint8_t* pixelAt(const SDL_Surface& surface, std::ptrdiff_t x, std::ptrdiff_t y) {
  return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + x * kPixelBytes;
}

std::size_t pixelsOf(const Picture& picture) {
  return static_cast<std::size_t>(picture.width) * picture.height;
}

struct Strip {
  std::span<const std::uint8_t> webp;
  const SDL_Surface& target;
  int top;

  void decode() const {
    const int rows = std::min(Picture::kStripHeight, target.h - top);
    const std::size_t size = static_cast<std::size_t>(rows) * target.pitch;
    std::uint8_t* pixels = pixelAt(target, 0, top);
    int width = 0;
    int height = 0;
    WebPGetInfo(webp.data(), webp.size(), &width, &height);
    // The buffer is not cleared beforehand, so a strip that is absent, of the wrong size or broken
    // must be overwritten with transparent pixels, or whatever lay there before would show. A
    // header that cannot be read leaves 0 by 0, which fails the same test.
    if (width != target.w || height != rows ||
        WebPDecodeRGBAInto(webp.data(), webp.size(), pixels, size, target.pitch) == nullptr) {
      std::fill_n(pixels, size, 0);
    }
  }
};

void listStrips(const Picture& picture, const SDL_Surface& target, std::vector<Strip>& strips) {
  auto webp = picture.strips.begin();
  // Strips that the picture lacks are listed as well, with no data, so that decode() blanks their
  // rows.
  for (int top = 0; top < target.h; top += Picture::kStripHeight) {
    strips.push_back({.target = target, .top = top});
    if (webp != picture.strips.end()) strips.back().webp = *webp++;
  }
}

// Shares the strips out among the other cores but the spared ones, and lends this one a hand once
// `meanwhile` is done.
void decodeOnCores(const std::vector<Strip>& strips, const std::function<void()>& meanwhile,
                   unsigned sparedCores) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < strips.size(); i = next++) strips[i].decode();
  };
  // At least one helper, even where the core count is unknown and reported as 0: max(0, 0 + 2) - 0
  // - 1 = 1. With 8 cores it is 7, or 6 with one spared.
  const std::size_t helpers =
      std::max(std::thread::hardware_concurrency(), sparedCores + 2) - sparedCores - 1;
  // Declared after the counter and the lambda, so the threads are joined before what they use goes
  // away.
  std::vector<std::jthread> workers;
  while (workers.size() < std::min(helpers, strips.size())) workers.emplace_back(work);
  meanwhile();
  work();
}

// Box-blurs each row and turns the grid on its side, so that a second call blurs the columns.
std::vector<float> blurAndTranspose(const std::vector<float>& grid, std::ptrdiff_t width,
                                    int radius) {
  const std::ptrdiff_t height = std::ssize(grid) / width;
  std::vector<float> turned(grid.size());
  for (std::ptrdiff_t y = 0; y < height; ++y) {
    const auto at = [&](std::ptrdiff_t x) { return x < 0 || x >= width ? 0 : grid[y * width + x]; };
    float sum = 0;
    // Starts left of the row to fill the window; what lies outside counts as 0. With radius 1, the
    // row 0 0 9 0 0 becomes 0 3 3 3 0.
    for (std::ptrdiff_t x = -radius; x < width; ++x) {
      sum += at(x + radius) - at(x - radius - 1);
      if (x >= 0) turned[x * height + y] = sum / static_cast<float>(2 * radius + 1);
    }
  }
  return turned;
}

class FontLibrary {
 public:
  FontLibrary() {
    if (TTF_Init() != 0) fail("cannot draw text");
  }
  ~FontLibrary() { TTF_Quit(); }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
};

}  // namespace

std::vector<Bitmap> Decoder::decodeSome(Pictures pictures,
                                        const std::function<void(Pictures)>& meanwhile) {
  return decode(pictures, meanwhile, 0);
}

std::vector<Bitmap> Decoder::decodeBeside(Pictures pictures) { return decode(pictures, {}, 1); }

std::vector<Bitmap> Decoder::decode(Pictures pictures,
                                    const std::function<void(Pictures)>& meanwhile,
                                    unsigned sparedCores) {
  // A first picture larger than the usual buffer sets the size, so the first one always fits.
  // `pictures` must not be empty.
  const std::size_t capacity = std::max(kBufferPixels, pixelsOf(*pictures.front()));
  if (capacity != capacity_) {
    buffer_ = std::make_unique_for_overwrite<std::uint32_t[]>(capacity);
    capacity_ = capacity;
  }

  std::vector<Bitmap> bitmaps;
  std::vector<Strip> strips;
  std::size_t used = 0;
  for (const auto& picture : pictures) {
    // Stops rather than skips, so that the bitmaps match the first pictures index by index. Two
    // pictures of 1'000'000 pixels take two calls.
    if (used + pixelsOf(*picture) > capacity) break;
    bitmaps.push_back({SurfaceHandle(
        SDL_CreateRGBSurfaceWithFormatFrom(buffer_.get() + used, picture->width, picture->height, 0,
                                           picture->width * kPixelBytes, kFormat))});
    used += pixelsOf(*picture);
    if (const SDL_Surface* surface = bitmaps.back().surface.get())
      listStrips(*picture, *surface, strips);
  }
  decodeOnCores(
      strips,
      [&] {
        if (meanwhile) meanwhile(pictures.first(bitmaps.size()));
      },
      sparedCores);
  return bitmaps;
}

Bitmap Decoder::decode(const std::shared_ptr<const Picture>& picture) {
  return std::move(decodeSome({&picture, 1}).front());
}

Bitmap halo(const Bitmap& picture, int reachX, int reachY, double strength) {
  const SDL_Surface* source = picture.surface.get();
  if (source == nullptr) return {};
  SurfaceHandle result(SDL_CreateRGBSurfaceWithFormat(0, source->w + 2 * reachX,
                                                      source->h + 2 * reachY, 0, Decoder::kFormat));
  if (!result) return {};

  const std::ptrdiff_t width = result->w;
  std::vector<float> alpha(width * result->h);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) {
      alpha[(y + reachY) * width + x + reachX] = pixelAt(*source, x, y)[kAlphaByte];
    }
  }
  // Two box blurs look round enough.
  for (int pass = 0; pass < 2; ++pass) {
    // The inner call returns the grid on its side, so the outer one's width is the height. Half
    // the reach in each of two passes stays inside the border: a reach of 5 gives radius 2 twice,
    // 4 pixels in all.
    alpha = blurAndTranspose(blurAndTranspose(alpha, width, reachX / 2), result->h, reachY / 2);
  }
  SDL_FillRect(result.get(), nullptr, SDL_MapRGB(result->format, 255, 255, 255));
  for (int y = 0; y < result->h; ++y) {
    for (int x = 0; x < width; ++x) {
      pixelAt(*result, x, y)[kAlphaByte] =
          static_cast<std::uint8_t>(std::clamp(alpha[y * width + x] * strength, 0.0, 255.0));
    }
  }
  return {std::move(result)};
}

Bitmap lettering(const Bytes& font, const std::string& text, int pixelSize) {
  // Outlives `face`, since a font must be closed before TTF_Quit().
  const FontLibrary library;
  SDL_RWops* file = SDL_RWFromConstMem(font.data(), static_cast<int>(font.size()));
  const Handle<TTF_Font, TTF_CloseFont> face(TTF_OpenFontRW(file, SDL_TRUE, pixelSize));
  if (!face) return {};
  TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
  return {SurfaceHandle(TTF_RenderUTF8_Blended(face.get(), text.c_str(), {255, 255, 255, 255})),
          TTF_FontAscent(face.get())};
}

}  // namespace vurna::sdl
