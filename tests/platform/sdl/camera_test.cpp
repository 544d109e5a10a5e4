/*
 * Renders display lists with a Camera and compares single pixels of the image with the expected
 * colours. Pictures are made on the spot: strip() encodes one plain colour as WebP, and flag()
 * stacks two strips into a picture with a known place on the stage. Different colours above and
 * below let a probe tell turning, mirroring and mixed-up strips apart. The later tests keep one
 * camera over several shots, because they are about the textures it prepares, keeps and gives up
 * between them.
 */
#include "platform/sdl/camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace vurna {
namespace {

using Rgb = std::array<int, 3>;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kGreen{0, 200, 0};
constexpr Rgb kBlue{0, 0, 200};
// One full strip high, so two such strips make a picture of 2 * kSide rows. Only a picture's last
// strip may have fewer rows.
constexpr int kSide = Picture::kStripHeight;

Bytes strip(Rgb colour, int width = kSide, int rows = kSide) {
  Bytes pixels;
  for (int i = 0; i < width * rows; ++i) pixels.insert(pixels.end(), colour.begin(), colour.end());
  std::uint8_t* file = nullptr;
  // The row stride is width * 3 bytes, with no padding. The encoder allocates the output itself,
  // so it is copied and then given back with WebPFree().
  const std::size_t size = WebPEncodeLosslessRGB(pixels.data(), width, rows, width * 3, &file);
  Bytes webp(file, file + size);
  WebPFree(file);
  return webp;
}

// 100 x 200 units with its corner at 300, 100.
DrawOp flag(const Bytes& top, const Bytes& bottom) {
  return {.toStage = {.tx = 300, .ty = 100},
          .picture = std::make_shared<Picture>(Picture{kSide, 2 * kSide, true, {top, bottom}}),
          .area = {0, 0, 100, 200}};
}

// On the stage, red covers y 100 to 200 and green 200 to 300, both from x 300 to 400.
DrawOp redOverGreen() { return flag(strip(kRed), strip(kGreen)); }

void expectColour(const Image& image, int x, int y, Rgb colour) {
  // Four bytes to a pixel, rows from the top. The colours may be off by 3 through scaling and
  // blending; the alpha must be exactly 255.
  const auto pixel = image.rgba.begin() + (std::ptrdiff_t{y} * image.width + x) * 4;
  EXPECT_THAT(Rgb({pixel[0], pixel[1], pixel[2]}),
              testing::Pointwise(testing::DoubleNear(3), colour))
      << "at " << x << ", " << y;
  EXPECT_EQ(pixel[3], 255);
}

TEST(Camera, DrawsEachPropertyOfAnOp) {
  struct Probe {
    int x;
    int y;
    Rgb colour;
  };
  struct Case {
    const char* name;
    void (*change)(DrawOp&);
    std::vector<Probe> probes;
  };
  // The image has one pixel per stage unit and a blue backdrop, so blue means that the flag does
  // not cover the probe. An alpha of 0.25 gives 0.25 * 200 = 50 red and 0.75 * 200 = 150 blue;
  // additive keeps both at 200.
  const std::vector<Case> cases{
      {"plain", [](DrawOp&) {}, {{350, 150, kRed}, {350, 250, kGreen}, {298, 150, kBlue}}},
      {"mask",
       [](DrawOp& op) {
         // The right edge is exclusive: pixel 339 is drawn and 340 is not.
         op.mask = {0, 0, 340, 480};
       },
       {{339, 150, kRed}, {340, 150, kBlue}}},
      {"mask thinner than a pixel",
       [](DrawOp& op) {
         // The probe is on the flag but outside the mask. A mask that rounds to no width must hide
         // the flag, not leave it unclipped.
         op.mask = {320, 0, 0.2, 480};
       },
       {{350, 150, kBlue}}},
      {"alpha", [](DrawOp& op) { op.alpha = 0.25; }, {{350, 150, {50, 0, 150}}}},
      {"additive", [](DrawOp& op) { op.additive = true; }, {{350, 150, {200, 0, 200}}}},
      {"quarter turn",
       [](DrawOp& op) { op.toStage = Pose{.x = 300, .y = 100, .rotation = 90}.matrix(); },
       {{250, 150, kRed}, {150, 150, kGreen}, {350, 150, kBlue}}},
      {"turned and faded",
       [](DrawOp& op) {
         // The point 300, 160 falls about 42 units in from both edges at the corner, so half red,
         // half blue. The point 340, 110 is within the turned flag's bounding box but not on the
         // flag.
         op.toStage = Pose{.x = 300, .y = 100, .rotation = 45}.matrix();
         op.alpha = 0.5;
       },
       {{300, 160, {100, 0, 100}}, {340, 110, kBlue}}},
      {"large and turned",
       [](DrawOp& op) {
         std::vector<Bytes> strips(1024 / kSide, strip(kRed));
         // resize() keeps the red strips and fills up with green ones, so the colour changes at
         // row 1024, the middle of the area, which lands on 400, 240.
         strips.resize(2048 / kSide, strip(kGreen));
         op.picture = std::make_shared<Picture>(Picture{kSide, 2048, true, strips});
         op.area = {-500, -500, 1000, 1000};
         op.toStage = Pose{.x = 400, .y = 240, .rotation = 10}.matrix();
       },
       {{400, 40, kRed}, {400, 440, kGreen}}},
      {"mirrored",
       [](DrawOp& op) { op.toStage = Pose{.x = 300, .y = 300, .scaleY = -1}.matrix(); },
       {{350, 150, kGreen}, {350, 250, kRed}}},
      {"glow",
       [](DrawOp& op) {
         // Yellow shows 2 units outside the edge, the flag's own red 2 units inside it, and 15
         // units away the glow has ended.
         op.glow = Glow{0xFFFF00, 10, 10, 8};
       },
       {{298, 150, {255, 255, 0}}, {302, 150, kRed}, {285, 150, kBlue}}},
  };

  DrawOp backdrop = flag(strip(kBlue), strip(kBlue));
  backdrop.toStage = {};
  backdrop.area = kStageArea;
  // One camera serves every case, so a mask or blend mode left over from one shot would spoil the
  // next.
  Camera camera(800, 480);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    DrawOp op = redOverGreen();
    each.change(op);
    const Image image = camera.shoot({backdrop, op});
    for (const Probe& probe : each.probes) expectColour(image, probe.x, probe.y, probe.colour);
  }
}

TEST(Camera, KeepsTheBarsOfTheLetterboxBlack) {
  DrawOp op = redOverGreen();
  // Wide enough to run over both bars. At 600 x 240 the scale is min(600 / 800, 240 / 480) = 0.5,
  // so the stage takes 400 columns, 100 to 499.
  op.area = {-1000, -100, 3000, 480};
  const Image image = Camera(600, 240).shoot({op});
  expectColour(image, 99, 60, kBlack);
  expectColour(image, 100, 60, kRed);
  expectColour(image, 499, 180, kGreen);
  expectColour(image, 500, 180, kBlack);
}

TEST(Camera, LeavesADamagedStripBlank) {
  Camera camera(800, 480);
  camera.shoot({redOverGreen()});
  // Three bytes that are no WebP. The red flag drawn just before stood in the same place, so a
  // stale texture would show as red; the good strip below must still appear.
  const Image image = camera.shoot({flag({1, 2, 3}, strip(kGreen))});
  expectColour(image, 350, 150, kBlack);
  expectColour(image, 350, 250, kGreen);
}

// Foreseen pictures are decoded in the background into the decoder's one buffer, which a picture
// that shows before they are textures must not take from them.
TEST(Camera, DrawsWhatItForesawAndWhatItDidNot) {
  const DrawOp red = flag(strip(kRed), strip(kRed));
  const DrawOp green = redOverGreen();
  const DrawOp blue = flag(strip(kBlue), strip(kBlue));
  Camera camera(800, 480);
  camera.foresee({red.picture, green.picture});
  ASSERT_TRUE(camera.prepare());
  // Long enough for the background to have decoded both.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  expectColour(camera.shoot({blue}), 350, 150, kBlue);
  // prepare() returns true while foreseen pictures are still unfinished; the limit turns endless
  // waiting into a failure.
  for (int calls = 0; camera.prepare(); ++calls) {
    ASSERT_LT(calls, 10'000) << "the foreseen pictures are never ready";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  expectColour(camera.shoot({red}), 350, 150, kRed);
  const Image image = camera.shoot({green});
  expectColour(image, 350, 150, kRed);
  expectColour(image, 350, 250, kGreen);
}

// A level that ends while its pictures are foreseen takes them, and so their textures, with it.
TEST(Camera, ForeseesNothingOfAPictureThatIsGone) {
  Camera camera(800, 480);
  std::weak_ptr<const Picture> gone;
  {
    const DrawOp red = redOverGreen();
    gone = red.picture;
    camera.foresee({red.picture});
  }
  // `red` held the only other reference, so this shows that foreseeing a picture does not keep it
  // alive.
  EXPECT_TRUE(gone.expired());
  EXPECT_FALSE(camera.prepare());
}

TEST(Camera, DrawsMoreThanItCanKeep) {
  const DrawOp first = redOverGreen();
  DisplayList list{first};
  for (int i = 0; i < 300; ++i) {
    // Each copy is a Picture of its own, although the strips are equal, so the list asks for 301
    // separate pictures. The copies stay in the corner, away from the probe.
    list.push_back({.picture = std::make_shared<Picture>(*first.picture), .area = {0, 0, 8, 8}});
  }
  Camera camera(800, 480);
  expectColour(camera.shoot(list), 350, 150, kRed);
  expectColour(camera.shoot({flag(strip(kBlue), strip(kBlue))}), 350, 150, kBlue);
  // The first picture must come out right again after so many others have competed for the
  // textures.
  expectColour(camera.shoot(list), 350, 150, kRed);
}

// A texture given up by one picture, be it idle or gone, is filled again with another that fits in
// it, and only the new picture's own pixels may show.
TEST(Camera, ShowsNothingOfThePictureThatATextureHeldBefore) {
  const DrawOp large = redOverGreen();
  // 100 x 200 pixels for 100 x 200 units, so it is not scaled; the last strip holds the remaining
  // 200 - kSide rows.
  const auto smaller = std::make_shared<Picture>(
      Picture{100, 200, true, {strip(kBlue, 100, kSide), strip(kBlue, 100, 200 - kSide)}});
  struct Case {
    const char* name;
    Matrix pose;
    std::vector<std::pair<int, int>> probes;
  };
  // The probes lie 2 or 3 units inside the corners, where leftover pixels would show first. The
  // quarter turn covers x 300 to 500 and y 100 to 200.
  const std::vector<Case> cases{
      {"upright", {.tx = 300, .ty = 100}, {{302, 102}, {397, 102}, {302, 297}, {397, 297}}},
      {"quarter turn",
       Pose{.x = 500, .y = 100, .rotation = 90}.matrix(),
       {{302, 102}, {497, 102}, {302, 197}, {497, 197}}},
  };
  for (const bool gone : {false, true}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.name) + (gone ? ", the pictures before gone" : ""));
      // More than the cache keeps, so that the smaller picture must take one of their textures.
      DisplayList crowd;
      for (int i = 0; i < 300; ++i) {
        crowd.push_back(large);
        crowd.back().picture = std::make_shared<Picture>(*large.picture);
      }
      Camera camera(800, 480);
      camera.shoot(crowd);
      // Drops the last references to the crowd's pictures. Without this they live on, and their
      // textures are merely idle.
      if (gone) crowd.clear();
      const Image image =
          camera.shoot({{.toStage = each.pose, .picture = smaller, .area = {0, 0, 100, 200}}});
      for (const auto& [x, y] : each.probes) expectColour(image, x, y, kBlue);
    }
  }
}

}  // namespace
}  // namespace vurna
