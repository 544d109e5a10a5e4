// Draws a display list on an SDL render target, be it a window's or a surface in memory.
#pragma once

#include <cstdint>

#include "platform/display_list.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/texture_cache.h"

namespace vurna::sdl {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer& target) : target_(target), cache_(target) {}

  // Letterboxes `content`, the part of the list's plane that is to be seen.
  void draw(const DisplayList& list, const Rect& content);
  // For when the graphics device has lost them.
  void forgetTextures() {
    cache_.clear();
    canvas_.reset();
  }

 private:
  // Draws the list with `toPixels` on whatever the target is at the moment.
  void drawList(const DisplayList& list, const Matrix& toPixels);
  // Of the given size, for drawing on.
  SDL_Texture* canvas(int width, int height);
  void loadPictures(const DisplayList& list);
  void drawGlow(const DrawOp& op, const Glow& glow);
  void drawPicture(const DrawOp& op);
  void drawText(const DrawOp& op);
  // Stretches the texture over `area`, in the op's coordinates.
  void paint(const Texture& texture, const Rect& area, const DrawOp& op, std::uint32_t tint);

  SDL_Renderer& target_;
  Decoder decoder_;
  TextureCache cache_;
  Matrix toPixels_;
  TextureHandle canvas_;
};

}  // namespace vurna::sdl
