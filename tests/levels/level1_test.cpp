#include <algorithm>
#include <string>
#include <vector>

#include "every_level.h"

namespace vurna {
namespace {

TEST(Art, Level1) { expectArtMatchesCode(1); }
TEST(Playthrough, Level1) { expectRouteWins(1); }
TEST(RandomPlay, Level1) { expectRandomPlaySurvived(1); }

// What one clip of a picture shows.
struct Look {
  std::string name;
  int frame;
  bool visible;
  Pose pose;

  bool operator==(const Look&) const = default;
};

// Every clip of a picture, in drawing order.
void lookAt(const Clip& clip, std::vector<Look>& into) {
  into.push_back({clip.name, clip.frameNumber(), clip.visible, clip.pose});
  for (const auto& child : clip.children()) lookAt(*child, into);
}

// The tile picture of view 8, with its missing tile in place.
class Tiles : public testing::Test {
 protected:
  Tiles() {
    game.toLevel(1);
    player.settle();
    for (const Step& step : route(1))
      if (!player.has(pieceHit(6))) take(step, player);
    player.go(8);
  }

  const Clip& tile(int k) const { return player.see(numbered("mc.a", k)); }
  std::vector<int> pieces() const {
    std::vector<int> shown;
    for (int k = 1; k <= 16; ++k) shown.push_back(tile(k).frameNumber());
    return shown;
  }
  std::vector<int> stored() const {
    const PuzzleArray state = player.level().main.read(arr(5));
    std::vector<int> pieces;
    for (int k = 1; k <= 16; ++k) pieces.push_back(state[k]);
    return pieces;
  }
  std::vector<Look> picture() const {
    std::vector<Look> looks;
    lookAt(player.see("pic"), looks);
    return looks;
  }
  void comeBack() {
    player.go("page2");
    player.go(8);
  }

  HeadlessGame game{1};
  Player player{game};
};

TEST_F(Tiles, ASelectionShowsNothingAndASecondClickOnItCancelsIt) {
  const std::vector<Look> start = picture();
  player.tap(tile(3));
  EXPECT_EQ(picture(), start) << "selected";
  player.tap(tile(3));
  EXPECT_EQ(picture(), start) << "taken back";
  // Had the second click not cancelled the first, this would exchange tiles 3 and 9.
  player.tap(tile(9));
  EXPECT_EQ(picture(), start) << "selected anew";

  // Back in their places and in their drawing order, only their pieces exchanged.
  player.tap(tile(3));
  std::vector<Look> exchanged = start;
  const auto lookOf = [&exchanged](const char* name) {
    return std::ranges::find(exchanged, name, &Look::name);
  };
  std::swap(lookOf("a3")->frame, lookOf("a9")->frame);
  EXPECT_EQ(picture(), exchanged);
  EXPECT_EQ(stored(), pieces());
}

TEST_F(Tiles, TheOrderSurvivesLeavingAndASolvedPictureReopensSolved) {
  player.tap(tile(1));
  player.tap(tile(15));
  player.tap(tile(2));
  comeBack();
  EXPECT_EQ(pieces(), (std::vector{1, 10, 6, 2, 11, 7, 15, 3, 12, 8, 4, 13, 9, 5, 16, 14}));
  EXPECT_EQ(tile(1)["a"].frameNumber(), 2) << "in place";
  // Tile 2 is no longer selected, so these two make a pair of their own.
  player.tap(tile(15));
  player.tap(tile(16));
  EXPECT_EQ(pieces(), (std::vector{1, 10, 6, 2, 11, 7, 15, 3, 12, 8, 4, 13, 9, 5, 14, 16}));

  for (const Step& step : route(1))
    if (!player.has(a(20))) take(step, player);
  comeBack();
  EXPECT_EQ(player.see("pic").frameNumber(), 2);
}

}  // namespace
}  // namespace vurna
