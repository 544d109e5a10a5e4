/*
 * Draws display lists through SDL and keeps the textures they need in a cache. Each frame first
 * loads the pictures that are missing, then paints run by run, glows before the pictures and texts
 * they belong to. Between frames, prepare() decodes foreseen pictures on another thread and
 * uploads them a share at a time. That thread uses the same decoder and reads `decoding_`, so a
 * frame that must decode calls finishForesight() first. While `decoding_` is not empty, a valid
 * `decoded_` means that the thread's result is still to be collected; otherwise `bitmaps_` is
 * being uploaded from `uploaded_` on.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/bitmaps.h"
#include "platform/sdl/letterbox.h"

namespace vurna::sdl {
namespace {

constexpr std::uint32_t kNoTint = 0xFFFFFF;
// A second of frames: a press held longer than that is not about to open anything.
constexpr int kForesightFrames = 60;
// Made into textures between two frames: a few milliseconds of work, a third of a frame's.
constexpr std::size_t kUploadPixelsPerFrame = 1'000'000;
// The pictures are made at twice the stage's size.
constexpr double kArtScale = 2;
// Bounds the pixels made for the glow of a shrunken clip and the text of a grown one.
constexpr double kLargestDetail = 512;
int rounded(double value) { return static_cast<int>(std::lround(value)); }
int detailPixels(double size) { return rounded(std::clamp(size, 1.0, kLargestDetail)); }
std::size_t pixelsOf(const Picture& picture) {
  return static_cast<std::size_t>(picture.width) * picture.height;
}

// Rounds the edges, not the size, so that neighbours that share an edge neither overlap nor leave
// a gap. From 0.4 to 1.6 becomes 0 to 2, though the width alone would round to 1.
SDL_Rect wholePixels(const Rect& rect) {
  const int x = rounded(rect.x);
  const int y = rounded(rect.y);
  return {x, y, rounded(rect.right()) - x, rounded(rect.bottom()) - y};
}

SDL_BlendMode blendMode(const DrawOp& op, bool opaque) {
  if (op.additive) return SDL_BLENDMODE_ADD;
  return opaque && op.alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_Color colourOf(std::uint32_t rgb, double alpha) {
  return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
          static_cast<Uint8>(rounded(std::clamp(alpha, 0.0, 1.0) * 255))};
}

double shareLeftOf(TextStyle::Anchor anchor) {
  if (anchor == TextStyle::Anchor::Start) return 0;
  return anchor == TextStyle::Anchor::Middle ? 0.5 : 1;
}

bool isUpright(const Matrix& map) { return map.b == 0 && map.c == 0 && map.a > 0 && map.d > 0; }

void copyUpright(SDL_Renderer& target, const Texture& texture, const Rect& to, SDL_Color colour) {
  SDL_Texture* handle = texture.handle.get();
  SDL_SetTextureColorMod(handle, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(handle, colour.a);
  // The texture may have more room than the bitmap fills; the rest must not be drawn.
  const SDL_Rect bitmap{0, 0, texture.width, texture.height};
  const SDL_FRect box{static_cast<float>(to.x), static_cast<float>(to.y),
                      static_cast<float>(to.width), static_cast<float>(to.height)};
  SDL_RenderCopyF(&target, handle, &bitmap, &box);
}

void copyMapped(SDL_Renderer& target, const Texture& texture, const Rect& area, const Matrix& map,
                SDL_Color colour) {
  // SDL counts texture coordinates from 0 to 1 over the whole room, so a bitmap 300 wide in a room
  // of 400 ends at 0.75.
  const float shareX = static_cast<float>(texture.width) / static_cast<float>(texture.roomWidth);
  const float shareY = static_cast<float>(texture.height) / static_cast<float>(texture.roomHeight);
  const auto corner = [&](float u, float v) {
    const Point at = map.apply(Point{area.x + u * area.width, area.y + v * area.height});
    return SDL_Vertex{
        {static_cast<float>(at.x), static_cast<float>(at.y)}, colour, {u * shareX, v * shareY}};
  };
  // SDL's software renderer overflows on a large triangle of a large texture and paints noise.
  constexpr double kLargestCell = 384;
  // The area is cut into a grid by the longer side of its box on screen: 300 pixels give 1 cell a
  // side, 1000 give 3. Past 32 a side the cells grow instead.
  const Rect box = map.apply(area);
  const int cells =
      std::clamp(rounded(std::max(box.width, box.height) / kLargestCell + 0.5), 1, 32);
  const auto share = [cells](int step) {
    return static_cast<float>(step) / static_cast<float>(cells);
  };

  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const std::array corners{
          corner(share(column), share(row)), corner(share(column + 1), share(row)),
          corner(share(column + 1), share(row + 1)), corner(share(column), share(row + 1))};
      SDL_RenderGeometry(&target, texture.handle.get(), corners.data(), corners.size(),
                         kTriangles.data(), kTriangles.size());
    }
  }
}

}  // namespace

void Renderer::draw(const DisplayList& list, const Rect& content) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&target_, &width, &height);
  const Matrix onScreen = letterbox(content, width, height);
  // For a stage 800 wide, a window 1600 wide and high enough to match is drawn directly; one of
  // 2400 goes by way of a canvas of 1600.
  if (onScreen.a <= kArtScale) {
    drawList(list, onScreen);
    return;
  }

  // The pictures hold no more detail than this, so a larger window is given the same picture
  // scaled up, and costs no more to draw than one of the art's own size.
  const int canvasWidth = rounded(content.width * kArtScale);
  const int canvasHeight = rounded(content.height * kArtScale);
  SDL_Texture* drawn = canvas(canvasWidth, canvasHeight);
  if (drawn == nullptr || SDL_SetRenderTarget(&target_, drawn) != 0) {
    drawList(list, onScreen);
    return;
  }
  drawList(list, letterbox(content, canvasWidth, canvasHeight));
  SDL_SetRenderTarget(&target_, nullptr);
  SDL_RenderSetClipRect(&target_, nullptr);
  SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&target_);
  const SDL_Rect box = wholePixels(onScreen.apply(content));
  SDL_RenderCopy(&target_, drawn, nullptr, &box);
}

// Keeps the texture from frame to frame and makes a new one only when the size changes or the old
// one can no longer be queried. May return null.
SDL_Texture* Renderer::canvas(int width, int height) {
  int shownWidth = 0;
  int shownHeight = 0;
  if (canvas_ &&
      (SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &shownWidth, &shownHeight) != 0 ||
       shownWidth != width || shownHeight != height)) {
    canvas_.reset();
  }
  if (!canvas_) {
    canvas_.reset(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width, height));
    if (canvas_) {
      SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
    }
  }
  return canvas_.get();
}

void Renderer::drawList(const DisplayList& list, const Matrix& toPixels) {
  toPixels_ = toPixels;
  cache_.beginFrame();
  ageForesight();
  // Must come before the painting: drawPicture() takes its texture from the cache without testing
  // for null.
  loadPictures(list);

  SDL_RenderSetClipRect(&target_, nullptr);
  SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&target_);
  // A glowing clip may be several pictures, and its glow belongs beneath them all.
  for (auto first = list.begin(); first != list.end();) {
    // A run ends at the first op with a different glow, so neighbours with equal glows count as
    // one.
    const auto last =
        std::find_if(first, list.end(), [&](const DrawOp& op) { return op.glow != first->glow; });
    std::for_each(first, last, [&](const DrawOp& op) {
      if (op.glow && op.picture) drawGlow(op, *op.glow);
    });
    std::for_each(first, last,
                  [&](const DrawOp& op) { op.picture ? drawPicture(op) : drawText(op); });
    first = last;
  }
}

void Renderer::forgetTextures() {
  // Waits for the decoding thread and drops its bitmaps. The foreseen list stays, so prepare() can
  // start over.
  finishForesight({});
  cache_.clear();
  canvas_.reset();
}

void Renderer::foresee(const std::vector<std::shared_ptr<const Picture>>& pictures) {
  foreseen_.assign(pictures.begin(), pictures.end());
  foresightLeft_ = kForesightFrames;
}

bool Renderer::prepare() {
  if (foreseen_.empty() && decoding_.empty()) return false;
  ageForesight();
  if (!decoding_.empty() && (!decoded_.valid() || decoded_.wait_for(std::chrono::seconds(0)) ==
                                                      std::future_status::ready)) {
    uploadDecoded(kUploadPixelsPerFrame);
  }
  // Also reached when a batch has just been uploaded. A batch may not have held every foreseen
  // picture, so those still not in the cache make up the next one.
  if (decoding_.empty()) {
    for (const auto& foreseen : foreseen_) {
      // Foresight does not keep a picture alive, but `decoding_` does, for as long as the thread
      // may read it.
      if (auto picture = foreseen.lock(); picture && !cache_.has({picture}))
        decoding_.push_back(std::move(picture));
    }
    if (!decoding_.empty()) {
      // Until decoded_.get() has returned, this thread must neither use `decoder_` nor change
      // `decoding_`.
      decoded_ =
          std::async(std::launch::async, [this] { return decoder_.decodeBeside(decoding_); });
    }
  }
  return !decoding_.empty();
}

void Renderer::ageForesight() {
  if (foresightLeft_ > 0 && --foresightLeft_ == 0) foreseen_.clear();
}

void Renderer::uploadDecoded(std::size_t pixels) {
  if (decoded_.valid()) {
    bitmaps_ = decoded_.get();
    uploaded_ = 0;
  }
  // At least one picture a call, however large, so that the work gets done. With pictures of
  // 600'000 pixels and a share of 1'000'000, two are uploaded before it stops.
  for (std::size_t done = 0; uploaded_ < bitmaps_.size() && (done == 0 || done < pixels);
       ++uploaded_) {
    const std::shared_ptr<const Picture>& picture = decoding_[uploaded_];
    if (cache_.has({picture})) continue;
    const Bitmap& bitmap = bitmaps_[uploaded_];
    std::optional<Texture> room;
    if (const SDL_Surface* surface = bitmap.surface.get()) {
      room = cache_.roomWithinBudget(surface->w, surface->h, surface->format->format);
      // What shows now has the whole budget; the rest is made when it shows, if it does.
      if (!room) {
        // Empties the lists that `picture` and `bitmap` refer into, so nothing may use them
        // afterwards.
        endForesight();
        return;
      }
    }
    cache_.add({picture}, bitmap, room ? std::move(*room) : Texture{});
    done += pixelsOf(*picture);
  }
  if (uploaded_ == bitmaps_.size()) {
    bitmaps_.clear();
    decoding_.clear();
  }
}

// Frees the decoder for this thread: waits for a running decode, makes textures of those bitmaps
// not yet uploaded that are in `showing`, and drops the others.
void Renderer::finishForesight(const std::vector<std::shared_ptr<const Picture>>& showing) {
  if (decoding_.empty()) return;
  if (decoded_.valid()) {
    bitmaps_ = decoded_.get();
    uploaded_ = 0;
  }
  for (; uploaded_ < bitmaps_.size(); ++uploaded_) {
    const std::shared_ptr<const Picture>& picture = decoding_[uploaded_];
    if (std::ranges::find(showing, picture) != showing.end() && !cache_.has({picture}))
      cache_.add({picture}, bitmaps_[uploaded_]);
  }
  bitmaps_.clear();
  decoding_.clear();
}

// Unlike finishForesight(), forgets the foreseen pictures too, or prepare() would start decoding
// them again.
void Renderer::endForesight() {
  if (decoded_.valid()) decoded_.get();
  foreseen_.clear();
  foresightLeft_ = 0;
  bitmaps_.clear();
  decoding_.clear();
}

void Renderer::loadPictures(const DisplayList& list) {
  std::vector<std::shared_ptr<const Picture>> missing;
  const auto findMissing = [&] {
    missing.clear();
    for (const DrawOp& op : list) {
      if (!op.picture || cache_.find({op.picture}) != nullptr) continue;
      if (std::ranges::find(missing, op.picture) == missing.end()) missing.push_back(op.picture);
    }
  };
  findMissing();
  // With nothing missing, a decode under way is left to run on. Otherwise it may hold what is
  // missing, and must let go of the decoder first; the second search leaves out what it supplied.
  if (!missing.empty() && !decoding_.empty()) {
    finishForesight(missing);
    findMissing();
  }
  // The textures are made while the pictures are decoded, since each takes about as long.
  for (auto next = missing.begin(); next != missing.end();) {
    // One for each bitmap, in the same order. The decoder takes only as many pictures as fit its
    // buffer, so several rounds may be needed.
    std::vector<Texture> rooms;
    const std::vector<Bitmap> bitmaps =
        decoder_.decodeSome({next, missing.end()}, [&](Decoder::Pictures decoding) {
          for (const auto& picture : decoding)
            rooms.push_back(cache_.room(picture->width, picture->height, Decoder::kFormat));
        });
    for (std::size_t i = 0; i < bitmaps.size(); ++i)
      cache_.add({*next++}, bitmaps[i], std::move(rooms[i]));
  }
}

void Renderer::drawGlow(const DrawOp& op, const Glow& glow) {
  // The blur is in the stage's units, whatever the clip's scale.
  const double unitX = op.area.width / op.picture->width;
  const double unitY = op.area.height / op.picture->height;
  // Stage units to one bitmap pixel. A picture of 200 pixels across an area of 100, in a clip at
  // scale 0.5, gives 0.5 * 0.5 = 0.25, so a blur of 6 reaches 24 pixels.
  const double stageX = unitX * std::hypot(op.toStage.a, op.toStage.b);
  const double stageY = unitY * std::hypot(op.toStage.c, op.toStage.d);
  if (stageX <= 0 || stageY <= 0) return;
  const int reachX = detailPixels(glow.blurX / stageX);
  const int reachY = detailPixels(glow.blurY / stageY);

  // The colour is no part of the key, because the halo is white and is tinted when painted.
  const TextureCache::Key key{op.picture, std::tuple{reachX, reachY, glow.strength}};
  const Texture* texture = cache_.find(key);
  if (texture == nullptr) {
    // The other thread may still be using the decoder, and the decode below would overwrite its
    // bitmaps.
    finishForesight({});
    texture = &cache_.add(key, halo(decoder_.decode(op.picture), reachX, reachY, glow.strength));
  }
  SDL_SetTextureBlendMode(texture->handle.get(), blendMode(op, false));
  const Rect area{op.area.x - reachX * unitX, op.area.y - reachY * unitY, texture->width * unitX,
                  texture->height * unitY};
  paint(*texture, area, op, glow.colour);
}

void Renderer::drawPicture(const DrawOp& op) {
  const Texture& texture = *cache_.find({op.picture});
  SDL_SetTextureBlendMode(texture.handle.get(), blendMode(op, op.picture->opaque));
  paint(texture, op.area, op, kNoTint);
}

void Renderer::drawText(const DrawOp& op) {
  const Matrix map = toPixels_ * op.toStage;
  const double scale = std::hypot(map.c, map.d);
  if (!op.font || scale <= 0) return;
  const int size = detailPixels(op.textStyle.size * scale);

  const TextureCache::Key key{op.font, std::tuple{op.text, size}};
  const Texture* texture = cache_.find(key);
  if (texture == nullptr) texture = &cache_.add(key, lettering(*op.font, op.text, size));

  // Upright text lies pixel on pixel, which keeps it crisp.
  Rect area{-shareLeftOf(op.textStyle.anchor) * texture->width / scale, -texture->baseline / scale,
            texture->width / scale, texture->height / scale};
  if (isUpright(map)) {
    // Moves the corner to a whole pixel, worked out in the text's own units: at 10.3 with a scale
    // of 2, x moves by -0.3 / 2 = -0.15.
    const Point corner = map.apply(Point{area.x, area.y});
    area.x += (std::round(corner.x) - corner.x) / map.a;
    area.y += (std::round(corner.y) - corner.y) / map.d;
  }
  SDL_SetTextureBlendMode(texture->handle.get(), blendMode(op, false));
  paint(*texture, area, op, op.textStyle.colour);
}

void Renderer::paint(const Texture& texture, const Rect& area, const DrawOp& op,
                     std::uint32_t tint) {
  // The mask is in the stage's units, so the clip's own matrix plays no part.
  const SDL_Rect mask = wholePixels(toPixels_.apply(op.mask));
  if (!texture.handle || SDL_RectEmpty(&mask)) return;
  SDL_RenderSetClipRect(&target_, &mask);

  const Matrix map = toPixels_ * op.toStage;
  const SDL_Color colour = colourOf(tint, op.alpha);
  if (isUpright(map)) {
    copyUpright(target_, texture, map.apply(area), colour);
  } else {
    copyMapped(target_, texture, area, map, colour);
  }
}

}  // namespace vurna::sdl
