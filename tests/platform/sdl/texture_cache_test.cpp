#include "platform/sdl/texture_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vurna::sdl {
namespace {

// A little over a quarter of the budget: three fit in it, four do not.
constexpr int kSide = 1173;

class TextureCacheTest : public testing::Test {
 protected:
  std::shared_ptr<const Picture> picture() {
    return pictures_.emplace_back(std::make_shared<const Picture>(Picture{kSide, kSide}));
  }
  std::shared_ptr<const Picture> shown() {
    auto shown = picture();
    cache_.add({shown}, bitmap_, cache_.room(kSide, kSide, Decoder::kFormat));
    return shown;
  }
  // A picture that is not yet to show, if it gets a texture.
  bool foresee(const std::shared_ptr<const Picture>& picture) {
    auto room = cache_.roomWithinBudget(kSide, kSide, Decoder::kFormat);
    if (room) cache_.add({picture}, bitmap_, std::move(*room));
    return room.has_value();
  }

  SurfaceHandle film_{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 0, SDL_PIXELFORMAT_XRGB8888)};
  RendererHandle target_{SDL_CreateSoftwareRenderer(film_.get())};
  TextureCache cache_{*target_};
  Bitmap bitmap_{
      SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 0, Decoder::kFormat))};
  std::vector<std::shared_ptr<const Picture>> pictures_;
};

// What is not yet to show gets a texture only within the budget. What shows never gives way to it;
// an idle texture does.
TEST_F(TextureCacheTest, MakesRoomAheadOnlyWithinTheBudget) {
  cache_.beginFrame();
  const auto scene = shown();
  const auto view = shown();
  const auto first = picture();
  const auto second = picture();
  EXPECT_TRUE(foresee(first));
  EXPECT_FALSE(foresee(second));
  EXPECT_TRUE(cache_.has({scene}));
  EXPECT_TRUE(cache_.has({view}));

  cache_.beginFrame();
  cache_.find({scene});
  cache_.find({first});
  EXPECT_TRUE(foresee(second));
  EXPECT_TRUE(cache_.has({scene}));
  EXPECT_TRUE(cache_.has({first}));
  EXPECT_FALSE(cache_.has({view}));
}

}  // namespace
}  // namespace vurna::sdl
