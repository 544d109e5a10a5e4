#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <utility>

namespace vurna::sdl {
namespace {

// 28 MB at four bytes each: a scene, a close-up over it, the interface and the scene before.
constexpr std::size_t kBudgetPixels = 7'000'000;

std::size_t pixelsOf(int width, int height) { return static_cast<std::size_t>(width) * height; }

TextureHandle upload(SDL_Renderer& target, const SDL_Surface& surface) {
  TextureHandle texture(SDL_CreateTexture(&target, surface.format->format, SDL_TEXTUREACCESS_STATIC,
                                          surface.w, surface.h));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch) != 0) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot show a picture: %s", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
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

void TextureCache::makeRoom(std::size_t pixels) {
  for (const auto& [slot, entry] : entries_) {
    pixels += pixelsOf(entry.texture.width, entry.texture.height);
  }
  while (pixels > kBudgetPixels && !entries_.empty()) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest->second.lastFrame == frame_) return;
    pixels -= pixelsOf(oldest->second.texture.width, oldest->second.texture.height);
    entries_.erase(oldest);
  }
}

const Texture& TextureCache::add(const Key& key, Bitmap bitmap) {
  Texture texture;
  if (const SDL_Surface* surface = bitmap.surface.get()) {
    makeRoom(pixelsOf(surface->w, surface->h));
    texture = {upload(target_, *surface), surface->w, surface->h, bitmap.baseline};
  }
  Entry& entry = entries_[{key.source.get(), key.form}];
  entry = {key.source, std::move(texture), frame_};
  return entry.texture;
}

}  // namespace vurna::sdl
