/*
 * Keeps textures by source and form, and recycles their storage to hold the total near a budget of
 * pixels. A texture comes from makeRoom(), is filled by add() and is then returned by find() until
 * its entry is dropped. beginFrame() has to precede a frame's look-ups: it moves on the frame
 * number that protects entries in use, and makes spares of textures whose source is gone. Rooms
 * handed out count in `promised_` until add() takes them back.
 */
#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vurna::sdl {
namespace {

// 22 MB at four bytes each: a scene, a close-up over it, the interface and the scene before.
constexpr std::size_t kBudgetPixels = 5'500'000;
// A bitmap is put in a larger texture only if it fills at least half of it.
constexpr std::size_t kMostWaste = 2;
// Lets small bitmaps share textures despite the rule above: one of 10 by 10 may take up to 2 * 100
// + 4096 = 4296 pixels, so 65 by 65 will do but 66 by 66 will not.
constexpr std::size_t kSmallestWaste = 64 * 64;

std::size_t pixelsOf(int width, int height) { return static_cast<std::size_t>(width) * height; }
// Counts the texture's own size, not the bitmap's, since that is what takes up memory.
std::size_t pixelsOf(const Texture& texture) {
  return texture.handle ? pixelsOf(texture.roomWidth, texture.roomHeight) : 0;
}

bool fits(int width, int height, std::uint32_t format, const Texture& texture) {
  if (!texture.handle || texture.roomWidth < width || texture.roomHeight < height ||
      pixelsOf(texture) > kMostWaste * pixelsOf(width, height) + kSmallestWaste) {
    return false;
  }
  Uint32 hasFormat = 0;
  SDL_QueryTexture(texture.handle.get(), &hasFormat, nullptr, nullptr, nullptr);
  return hasFormat == format;
}

// Texels beyond the bitmap's edges are blended in at them, so they repeat the edges.
void fill(const Texture& texture, const SDL_Surface& surface) {
  SDL_Texture* handle = texture.handle.get();
  const SDL_Rect bitmap{0, 0, surface.w, surface.h};
  SDL_UpdateTexture(handle, &bitmap, surface.pixels, surface.pitch);
  const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
  // An offset in bytes: at four bytes a pixel, the last of 100 columns starts at 396.
  const std::ptrdiff_t lastColumn =
      static_cast<std::ptrdiff_t>(surface.w - 1) * surface.format->BytesPerPixel;
  const std::uint8_t* lastRow = pixels + static_cast<std::ptrdiff_t>(surface.h - 1) * surface.pitch;
  const bool wider = texture.roomWidth > surface.w;
  const bool taller = texture.roomHeight > surface.h;
  // A reused texture may still hold another picture here, which would show as a fringe. One texel
  // is enough, as linear filtering reaches no further than the neighbour.
  if (wider) {
    const SDL_Rect column{surface.w, 0, 1, surface.h};
    // The bitmap's pitch makes each one-texel row come from the next row of the bitmap.
    SDL_UpdateTexture(handle, &column, pixels + lastColumn, surface.pitch);
  }
  if (taller) {
    const SDL_Rect row{0, surface.h, surface.w, 1};
    SDL_UpdateTexture(handle, &row, lastRow, surface.pitch);
  }
  if (wider && taller) {
    const SDL_Rect corner{surface.w, surface.h, 1, 1};
    SDL_UpdateTexture(handle, &corner, lastRow + lastColumn, surface.pitch);
  }
}

}  // namespace

void TextureCache::beginFrame() {
  ++frame_;
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    if (!entry->second.source.expired()) {
      ++entry;
      continue;
    }
    // Added at the end, which keeps the spares in order of age.
    if (entry->second.texture.handle) spares_.push_back(std::move(entry->second.texture));
    entry = entries_.erase(entry);
  }
}

// Null means that the key is unknown. A texture with a null handle means that it was tried and
// failed, so the caller need not try again.
const Texture* TextureCache::find(const Key& key) {
  const auto found = entries_.find({key.source.get(), key.form});
  if (found == entries_.end()) return nullptr;
  found->second.lastFrame = frame_;
  return &found->second.texture;
}

bool TextureCache::has(const Key& key) const {
  return entries_.contains({key.source.get(), key.form});
}

const Texture& TextureCache::add(const Key& key, const Bitmap& bitmap) {
  const SDL_Surface* surface = bitmap.surface.get();
  return surface != nullptr
             ? add(key, bitmap, room(surface->w, surface->h, surface->format->format))
             : add(key, bitmap, {});
}

const Texture& TextureCache::add(const Key& key, const Bitmap& bitmap, Texture room) {
  // Limited to what is promised, as an unsigned count would wrap below zero.
  promised_ -= std::min(promised_, pixelsOf(room));
  Texture texture;
  if (const SDL_Surface* surface = bitmap.surface.get()) {
    texture = std::move(room);
    texture.width = surface->w;
    texture.height = surface->h;
    texture.baseline = bitmap.baseline;
    if (texture.handle) {
      fill(texture, *surface);
      SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    } else {
      SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot show a picture: %s", SDL_GetError());
    }
  }
  // Stored even without a handle, which is how a failure is remembered. The current frame number
  // marks the entry as in use.
  Entry& entry = entries_[{key.source.get(), key.form}];
  entry = {key.source, std::move(texture), frame_};
  return entry.texture;
}

Texture TextureCache::room(int width, int height, std::uint32_t format) {
  // Without the budget flag, makeRoom() has no path that returns nothing.
  return *makeRoom(width, height, format, false);
}

std::optional<Texture> TextureCache::roomWithinBudget(int width, int height, std::uint32_t format) {
  return makeRoom(width, height, format, true);
}

// Tries the cheapest source first: a fitting spare, then the texture of an idle entry if the
// budget is exceeded, and last a new texture.
std::optional<Texture> TextureCache::makeRoom(int width, int height, std::uint32_t format,
                                              bool withinBudget) {
  const auto spare = std::ranges::min_element(spares_, {}, [&](const Texture& texture) {
    return fits(width, height, format, texture) ? pixelsOf(texture) : SIZE_MAX;
  });
  // The search returns some element even if none fits, as those that do not merely rank last.
  // Hence the second test.
  if (spare != spares_.end() && fits(width, height, format, *spare)) {
    Texture room = std::move(*spare);
    spares_.erase(spare);
    promised_ += pixelsOf(room);
    return room;
  }

  // The total as it would be with a new texture. With 5,000,000 pixels held, asking for 1000 by
  // 1000 gives 6,000,000, so 500,000 have to go.
  std::size_t pixels = promised_ + pixelsOf(width, height);
  for (const Texture& texture : spares_) pixels += pixelsOf(texture);
  std::vector<decltype(entries_)::iterator> idle;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    pixels += pixelsOf(entry->second.texture);
    // Entries used in this frame are never candidates, so the total can stay above the budget.
    if (entry->second.lastFrame != frame_) idle.push_back(entry);
  }
  // Spares that fit nothing give way before any picture that may yet be shown again.
  auto oldestSpare = spares_.begin();
  for (; oldestSpare != spares_.end() && pixels > kBudgetPixels; ++oldestSpare) {
    pixels -= pixelsOf(*oldestSpare);
  }
  spares_.erase(spares_.begin(), oldestSpare);
  Texture room;
  if (pixels > kBudgetPixels) {
    std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastFrame; });
    // The list is sorted by last use, so the first match is the one unused the longest.
    const auto reusable = std::ranges::find_if(
        idle, [&](auto entry) { return fits(width, height, format, entry->second.texture); });
    if (reusable != idle.end()) {
      // Taking over a texture adds no pixels, so the budget is not checked again on this path.
      room = std::move(entries_.extract(*reusable).mapped().texture);
    } else {
      for (auto oldest = idle.begin(); oldest != idle.end() && pixels > kBudgetPixels; ++oldest) {
        pixels -= pixelsOf((*oldest)->second.texture);
        // Erasing from a map leaves the other iterators in `idle` valid.
        entries_.erase(*oldest);
      }
      // room() carries on here and exceeds the budget, because its picture is needed now.
      if (withinBudget && pixels > kBudgetPixels) return std::nullopt;
    }
  }
  if (!room.handle) {
    room = {.handle = TextureHandle(
                SDL_CreateTexture(&target_, format, SDL_TEXTUREACCESS_STATIC, width, height)),
            .roomWidth = width,
            .roomHeight = height};
  }
  // If creation failed, the handle is null and this adds nothing.
  promised_ += pixelsOf(room);
  return room;
}

}  // namespace vurna::sdl
