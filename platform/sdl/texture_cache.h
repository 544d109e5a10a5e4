// The textures made so far. Those that have gone unused the longest give way to new ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <variant>

#include "platform/sdl/bitmaps.h"
#include "platform/sdl/handles.h"

namespace vurna::sdl {

struct Texture {
  // Null if the bitmap could not be made; it is not tried again on every frame.
  TextureHandle handle;
  int width = 0;
  int height = 0;
  int baseline = 0;
};

class TextureCache {
 public:
  struct Key {
    // The picture or font. Its textures go when it does.
    std::shared_ptr<const void> source;
    // A picture as it is, a glow's reach and strength, or a text and its size.
    std::variant<std::monostate, std::tuple<int, int, double>, std::tuple<std::string, int>> form;
  };

  explicit TextureCache(SDL_Renderer& target) : target_(target) {}

  // Whatever is found or added from now to the next call stays, even beyond the budget.
  void beginFrame();
  const Texture* find(const Key& key);
  const Texture& add(const Key& key, const Bitmap& bitmap);
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<const void> source;
    Texture texture;
    std::uint64_t lastFrame = 0;
  };
  // The address is safe to sort by, as dead sources are dropped before any frame's first look-up.
  using Slot = std::pair<const void*, decltype(Key::form)>;

  // Evicts what must go to make room for it.
  TextureHandle textureFor(const SDL_Surface& surface);

  SDL_Renderer& target_;
  std::map<Slot, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace vurna::sdl
