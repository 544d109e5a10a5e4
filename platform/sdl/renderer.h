// Draws a display list on an SDL render target, be it a window's or a surface in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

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
  void forgetTextures();

  // Pictures that are about to show. They are decoded on other threads and made into textures a
  // share at a time by prepare(), within the same budget as every other texture. Whatever is not
  // ready when it shows is made then, as any other picture.
  void foresee(const std::vector<std::shared_ptr<const Picture>>& pictures);
  // Does a frame's share of that work. True while some is left.
  bool prepare();

 private:
  // Draws the list with `toPixels` on whatever the target is at the moment.
  void drawList(const DisplayList& list, const Matrix& toPixels);
  // Of the given size, for drawing on.
  SDL_Texture* canvas(int width, int height);
  void loadPictures(const DisplayList& list);
  // Counts down the frames that the foresight lasts.
  void ageForesight();
  // Makes textures of the pictures decoded in the background, at least one and up to `pixels`, as
  // far as the budget allows.
  void uploadDecoded(std::size_t pixels);
  // Waits for the pictures being decoded in the background, so that this thread can use the
  // decoder, and makes textures of those that are showing now. The others are made again later.
  void finishForesight(const std::vector<std::shared_ptr<const Picture>>& showing);
  // Gives up the foresight, which has no room left in the budget.
  void endForesight();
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

  // Not kept alive by the foresight: a level that ends takes its pictures with it.
  std::vector<std::weak_ptr<const Picture>> foreseen_;
  // Frames, drawn or prepared, that the foresight still lasts.
  int foresightLeft_ = 0;
  // The background's pictures, with their bitmaps once decoded. The bitmaps lie in the decoder's
  // buffer, so no other decoding starts until all of them are textures.
  std::vector<std::shared_ptr<const Picture>> decoding_;
  std::future<std::vector<Bitmap>> decoded_;
  std::vector<Bitmap> bitmaps_;
  std::size_t uploaded_ = 0;
};

}  // namespace vurna::sdl
