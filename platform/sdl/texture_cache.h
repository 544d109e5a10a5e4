// The textures made so far. Those that have gone unused the longest give way to new ones, and are
// filled again where they can be, since making a texture takes far longer than filling one. So are
// those of pictures that are gone, such as a level's when it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/sdl/bitmaps.h"
#include "platform/sdl/handles.h"

namespace vurna::sdl {

struct Texture {
  // Null if the bitmap could not be made; it is not tried again on every frame.
  TextureHandle handle;
  // The bitmap's size. It lies in the texture's top left corner, and the texture may be larger.
  int width = 0;
  int height = 0;
  int baseline = 0;
  // The texture's own size.
  int roomWidth = 0;
  int roomHeight = 0;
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
  // Whether it holds the key's texture, which this does not count as a use.
  bool has(const Key& key) const;
  const Texture& add(const Key& key, const Bitmap& bitmap);
  // A texture that a bitmap of this size and format will fit in, to be given back to add(): a spare
  // one, or over the budget the texture of an idle entry, where one fits; else a new one. It needs
  // only the size, so it can be had while the bitmap is still being decoded.
  Texture room(int width, int height, std::uint32_t format);
  const Texture& add(const Key& key, const Bitmap& bitmap, Texture room);
  // As room(), for a picture that is not yet to show: none if it would take the textures beyond the
  // budget, whose idle entries may give way for it as they do for any other.
  std::optional<Texture> roomWithinBudget(int width, int height, std::uint32_t format);
  void clear() {
    entries_.clear();
    spares_.clear();
  }

 private:
  struct Entry {
    std::weak_ptr<const void> source;
    Texture texture;
    std::uint64_t lastFrame = 0;
  };
  // The address is safe to sort by, as dead sources are dropped before any frame's first look-up.
  using Slot = std::pair<const void*, decltype(Key::form)>;

  std::optional<Texture> makeRoom(int width, int height, std::uint32_t format, bool withinBudget);

  SDL_Renderer& target_;
  std::map<Slot, Entry> entries_;
  // Textures whose pictures are gone, oldest first, kept within the budget to be filled again.
  std::vector<Texture> spares_;
  std::uint64_t frame_ = 0;
  // The pixels of the rooms given out and not yet filled.
  std::size_t promised_ = 0;
};

}  // namespace vurna::sdl
