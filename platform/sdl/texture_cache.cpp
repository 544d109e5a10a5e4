#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vurna::sdl {
namespace {

// 22 MB at four bytes each: a scene, a close-up over it, the interface and the scene before.
constexpr std::size_t kBudgetPixels = 5'500'000;

std::size_t pixelsOf(int width, int height) { return static_cast<std::size_t>(width) * height; }

bool sameShape(SDL_Texture* texture, const SDL_Surface& surface) {
  Uint32 format = 0;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, &format, nullptr, &width, &height);
  return format == surface.format->format && width == surface.w && height == surface.h;
}

}  // namespace

void TextureCache::beginFrame() {
  ++frame_;
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

const Texture* TextureCache::find(const Key& key) {
  const auto found = entries_.find({key.source.get(), key.form});
  if (found == entries_.end()) return nullptr;
  found->second.lastFrame = frame_;
  return &found->second.texture;
}

const Texture& TextureCache::add(const Key& key, const Bitmap& bitmap) {
  Texture texture;
  if (const SDL_Surface* surface = bitmap.surface.get()) {
    texture = {textureFor(*surface), surface->w, surface->h, bitmap.baseline};
    if (texture.handle) {
      SDL_UpdateTexture(texture.handle.get(), nullptr, surface->pixels, surface->pitch);
      SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    } else {
      SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot show a picture: %s", SDL_GetError());
    }
  }
  Entry& entry = entries_[{key.source.get(), key.form}];
  entry = {key.source, std::move(texture), frame_};
  return entry.texture;
}

TextureHandle TextureCache::textureFor(const SDL_Surface& surface) {
  std::size_t pixels = pixelsOf(surface.w, surface.h);
  std::vector<decltype(entries_)::iterator> idle;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    pixels += pixelsOf(entry->second.texture.width, entry->second.texture.height);
    if (entry->second.lastFrame != frame_) idle.push_back(entry);
  }
  if (pixels > kBudgetPixels) {
    std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastFrame; });
    // Refilling a texture is far quicker than making one, and scenes are all of one size.
    const auto twin = std::ranges::find_if(
        idle, [&](auto entry) { return sameShape(entry->second.texture.handle.get(), surface); });
    if (twin != idle.end()) return std::move(entries_.extract(*twin).mapped().texture.handle);

    for (auto oldest = idle.begin(); oldest != idle.end() && pixels > kBudgetPixels; ++oldest) {
      pixels -= pixelsOf((*oldest)->second.texture.width, (*oldest)->second.texture.height);
      entries_.erase(*oldest);
    }
  }
  return TextureHandle(SDL_CreateTexture(&target_, surface.format->format, SDL_TEXTUREACCESS_STATIC,
                                         surface.w, surface.h));
}

}  // namespace vurna::sdl
