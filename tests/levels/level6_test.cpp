/*
 * Plays level 6 by its route and at random, then tests two puzzles closely: coins moved between
 * ten spots in view 11, and three bells in view 1 that want an order of presses. Both are driven
 * by taps on numbered clips and judged by clip frames. CoinPath builds on Workshop, whose
 * constructor has to bring the game to the level before a view can be opened.
 */
#include <utility>
#include <vector>

#include "every_level.h"

namespace vurna {
namespace {

using testing::ElementsAre;

TEST(Art, Level6) { expectArtMatchesCode(6); }
TEST(Playthrough, Level6) { expectRouteWins(6); }
TEST(RandomPlay, Level6) { expectRandomPlaySurvived(6); }

class Workshop : public testing::Test {
 protected:
  Workshop() {
    game.toLevel(6);
    player.settle();
  }

  void tapAll(std::string_view family, const std::vector<int>& numbers) {
    for (const int k : numbers) player.tap(numbered(family, k));
  }
  std::vector<int> frames(std::string_view family, int count) const {
    std::vector<int> shown;
    for (int k = 1; k <= count; ++k) shown.push_back(player.see(numbered(family, k)).frameNumber());
    return shown;
  }
  void leaveAndComeBack(int view) {
    player.go("page1");
    player.go(view);
  }

  HeadlessGame game{6};
  Player player{game};
};

class CoinPath : public Workshop {
 protected:
  CoinPath() { player.go(11); }

  // Frames 1 to 5 are the coins, 6 is an empty spot.
  std::vector<int> layout() const { return frames("q", 10); }
  std::vector<int> highlighted() const {
    std::vector<int> spots;
    for (int k = 1; k <= 10; ++k)
      if (player.see(numbered("q", k))["a"].frameNumber() == 2) spots.push_back(k);
    return spots;
  }
};

TEST_F(CoinPath, OnlyAnEmptyNeighbourTakesTheSelectedCoin) {
  const std::vector<int> start = layout();
  const std::vector<std::pair<const char*, std::vector<int>>> refusals{
      {"an empty spot first", {9}},
      {"no path", {3, 1}},
      {"a neighbour with a coin", {3, 2}},
      {"the coin itself", {3, 3}},
  };
  for (const auto& [what, taps] : refusals) {
    tapAll("q", taps);
    EXPECT_EQ(layout(), start) << what;
    EXPECT_THAT(highlighted(), testing::IsEmpty()) << what;
  }
}

TEST_F(CoinPath, LayoutSurvivesLeavingButSelectionDoesNot) {
  tapAll("q", {3, 9, 2});
  EXPECT_THAT(highlighted(), ElementsAre(2));
  leaveAndComeBack(11);
  EXPECT_THAT(highlighted(), testing::IsEmpty());
  // Spots 2 and 3 are neighbours and 3 is now empty, so a selection that had survived would move
  // coin 3 from spot 2 to spot 3 here.
  player.tap("q3");
  EXPECT_THAT(layout(), ElementsAre(6, 3, 6, 6, 6, 1, 2, 4, 5, 6));
}

TEST_F(CoinPath, CoinTravelsOnTheCurveOfItsControlClip) {
  // Spots 2 and 9 stand one above the other, so the coin is halfway where it is furthest aside.
  const double halfway = (player.see("q2").position().x + player.see("a5").position().x) / 2;
  double leftmost = player.see("q2").position().x;
  const Clip& dum = (*player.see("q2").parent())["dum"];
  player.onFrame = [&] {
    if (dum.visible) leftmost = std::min(leftmost, dum.position().x);
  };
  tapAll("q", {2, 9});
  // In the middle of a quadratic curve, x is a quarter of each end plus half of the control point.
  // Both ends at 200 and the control at 100 give 150, the mean of the two.
  EXPECT_NEAR(leftmost, halfway, 1);
}

TEST_F(CoinPath, CoinsBroughtHomeEarlyNeedAnotherMoveOnceTheBlueprintIsOpen) {
  // Twelve moves, as pairs of from and to. Coin 1, for one, goes from 6 to 2, 9, 8 and then 1.
  tapAll("q", {3, 9, 2, 3, 6, 2, 9, 10, 8, 9, 10, 5, 9, 10, 2, 9, 7, 2, 9, 8, 8, 1, 10, 4});
  EXPECT_THAT(layout(), ElementsAre(1, 2, 3, 4, 5, 6, 6, 6, 6, 6));
  follow({pick("page1", 16), press(21, 11, gap(11))}, player);
  player.go(11);
  EXPECT_FALSE(player.has(puzzlesolved(5)));

  // Coin 1 steps to spot 7 and back. The layout ends as it was, but now a move has completed it
  // with the blueprint open.
  tapAll("q", {1, 7, 7, 1});
  EXPECT_TRUE(player.has(puzzlesolved(5)));
  EXPECT_THAT(player.level().bar.inventoryobjects(), testing::IsEmpty());
  leaveAndComeBack(11);
  take(pick(11, 7), player);
}

TEST_F(Workshop, RewindButtonsComeBackToRestUntilTheirLastPress) {
  player.go(1);
  // The second button wants four presses and the third one three. After three of its four the
  // second is back at frame 1; the fourth leaves it at 14.
  tapAll("puz.a", {1, 2, 2, 2});
  EXPECT_THAT(frames("puz.a", 3), ElementsAre(2, 1, 1));
  tapAll("puz.a", {2, 3, 3});
  EXPECT_THAT(frames("puz.a", 3), ElementsAre(2, 14, 1));
  player.tap("puz.a3");
  EXPECT_THAT(frames("puz.a", 3), ElementsAre(2, 14, 15));
  // The pin wheel has not been seen, so the order solves nothing and the next press is wrong.
  player.tap("puz.a1");
  EXPECT_THAT(frames("puz.a", 3), ElementsAre(1, 1, 1));
}

TEST_F(Workshop, AWrongPressSendsEveryBellToRestAtOnce) {
  // The last press of each is the wrong one.
  const std::vector<std::pair<const char*, std::vector<int>>> cases{
      {"a rewinding bell first", {2}},
      {"the star while the moon is wanted", {1, 2, 3}},
      {"the sun again, which already glows", {1, 1}},
      {"the moon a fifth time", {1, 2, 2, 2, 2, 2}},
  };
  const Clip& blocker = player.level().root()["hide_mc1"];
  player.go(1);
  for (const auto& [what, taps] : cases) {
    tapAll("puz.a", {taps.begin(), taps.end() - 1});
    // Tapped through the game and not the player, so that the frames are read at once, without
    // waiting for rest.
    game.tap(player.see(numbered("puz.a", taps.back())));
    EXPECT_THAT(frames("puz.a", 3), ElementsAre(1, 1, 1)) << what;
    EXPECT_FALSE(blocker.visible) << what;
    // The next press needs no wait, and starts the order.
    game.tap(player.see("puz.a1"));
    EXPECT_THAT(frames("puz.a", 3), ElementsAre(2, 1, 1)) << what;
    // Drops the order just begun; otherwise the opening 1 of the next case would be a wrong press.
    leaveAndComeBack(1);
  }
}

TEST_F(Workshop, BellsStartAnewOnEveryVisit) {
  player.go(2);
  player.go(1);
  tapAll("puz.a", {1, 2, 2});
  leaveAndComeBack(1);
  // With 1, 2, 2 still counted, this leading 1 would be a wrong press and the order would not come
  // out.
  tapAll("puz.a", {1, 2, 2, 2, 2, 3, 3, 3});
  EXPECT_TRUE(player.has(puzzlesolved(1)));
}

}  // namespace
}  // namespace vurna
