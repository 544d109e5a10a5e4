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

std::uint8_t* pixelAt(const SDL_Surface& surface, std::ptrdiff_t x, std::ptrdiff_t y) {
  return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + x * kPixelBytes;
}

SurfaceHandle blankSurface(int width, int height) {
  return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_BGRA32));
}

struct Strip {
  const Bytes& webp;
  const SDL_Surface& target;
  int top;

  void decode() const {
    const auto rows = static_cast<std::size_t>(std::min(Picture::kStripHeight, target.h - top));
    WebPDecodeBGRAInto(webp.data(), webp.size(), pixelAt(target, 0, top), rows * target.pitch,
                       target.pitch);
  }
};

void decodeOnAllCores(const std::vector<Strip>& strips) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < strips.size(); i = next++) strips[i].decode();
  };
  const std::size_t cores = std::thread::hardware_concurrency();
  std::vector<std::jthread> workers;
  while (workers.size() + 1 < std::min(cores, strips.size())) workers.emplace_back(work);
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

std::vector<Bitmap> decode(std::span<const Picture* const> pictures) {
  std::vector<Bitmap> bitmaps;
  std::vector<Strip> strips;
  for (const Picture* picture : pictures) {
    bitmaps.push_back({blankSurface(picture->width, picture->height)});
    const SDL_Surface* surface = bitmaps.back().surface.get();
    int top = 0;
    for (const Bytes& webp : picture->strips) {
      if (surface != nullptr && top < surface->h) strips.push_back({webp, *surface, top});
      top += Picture::kStripHeight;
    }
  }
  decodeOnAllCores(strips);
  return bitmaps;
}

Bitmap decode(const Picture& picture) {
  const Picture* const only = &picture;
  return std::move(decode({&only, 1}).front());
}

Bitmap halo(const Picture& picture, int reachX, int reachY, double strength) {
  const SurfaceHandle source = decode(picture).surface;
  SurfaceHandle result = blankSurface(picture.width + 2 * reachX, picture.height + 2 * reachY);
  if (!source || !result) return {};

  const std::ptrdiff_t width = result->w;
  std::vector<float> alpha(width * result->h);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) {
      alpha[(y + reachY) * width + x + reachX] = pixelAt(*source, x, y)[kAlphaByte];
    }
  }
  // Two box blurs look round enough.
  for (int pass = 0; pass < 2; ++pass) {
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
  const FontLibrary library;
  SDL_RWops* file = SDL_RWFromConstMem(font.data(), static_cast<int>(font.size()));
  const Handle<TTF_Font, TTF_CloseFont> face(TTF_OpenFontRW(file, SDL_TRUE, pixelSize));
  if (!face) return {};
  TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
  return {SurfaceHandle(TTF_RenderUTF8_Blended(face.get(), text.c_str(), {255, 255, 255, 255})),
          TTF_FontAscent(face.get())};
}

}  // namespace vurna::sdl
