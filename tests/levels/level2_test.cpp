/*
 * Runs the shared checks on level 2, then plays the candle, an item that the wall takes for a
 * moment and gives back. SetUp follows the route until the candle is taken and opens view 12; the
 * tests then lend it and look, or press, at chosen moments of its stay and its flight home.
 */
#include "every_level.h"
#include "tests/player/soundness.h"

namespace vurna {
namespace {

TEST(Art, Level2) { expectArtMatchesCode(2); }
TEST(Playthrough, Level2) { expectRouteWins(2); }
TEST(RandomPlay, Level2) { expectRandomPlaySurvived(2); }

// The player stands at the colander with two eggs and the candle.
class LentItem : public testing::Test {
 protected:
  static constexpr int kEggs = 3;
  static constexpr int kCandle = 7;

  void SetUp() override {
    game.toLevel(2);
    player.settle();
    for (const Step& step : route(2)) {
      // Checked before each step, so the step that takes the candle is the last one played.
      if (!player.has(pieceTaken(kCandle))) take(step, player);
    }
    player.go(12);
  }

  const Clip& icon(int piece) const { return *player.level().bar.icon(piece); }
  Pointer& pointer() { return game.stage().pointer(); }
  // False when the blocker or anything else lies over the clip's centre.
  bool takesTap(const Clip& clip) { return pointer().targetAt(clip.bounds().centre()) == &clip; }

  // Unlike the player's own moves, these don't wait for the stage to come to rest.
  void dropCandle(Point at) {
    pointer().press(icon(kCandle).bounds().centre());
    pointer().move(at);
    pointer().release(at);
  }
  void lendCandle() { dropCandle(player.see("wall").bounds().centre()); }
  void tapNow(std::string_view name) {
    const Point at = player.see(name).bounds().centre();
    pointer().press(at);
    pointer().release(at);
  }

  HeadlessGame game{2};
  Player player{game};
};

TEST_F(LentItem, IsHeldUnderTheBlockerAndComesBackEveryTime) {
  const Pieces held = player.level().bar.inventoryobjects();
  // The second visit shows that lending the candle once doesn't use it up.
  for (const char* visit : {"first", "second"}) {
    SCOPED_TRACE(visit);
    lendCandle();
    // At 750 ms the wall still holds the candle and the blocker covers close_mc; at 850 ms the
    // wall is back at frame 1 and the candle is on its way.
    game.wait(750);
    EXPECT_TRUE(player.has(pieceHit(kCandle)));
    EXPECT_EQ(player.see("wall").frameNumber(), 2);
    EXPECT_FALSE(icon(kCandle).visible);
    EXPECT_FALSE(takesTap(player.see("close_mc")));

    game.wait(100);
    EXPECT_EQ(player.see("wall").frameNumber(), 1);
    EXPECT_TRUE(icon(kCandle).visible);
    EXPECT_GT(icon(kCandle).bounds().x, 100) << "it should fly home from the view";
    EXPECT_TRUE(takesTap(player.see("close_mc")));

    player.settle();
    EXPECT_EQ(player.level().bar.inventoryobjects(), held);
    EXPECT_EQ(findFlaw(player.level()), std::nullopt);
    player.go("page1");
    player.go(12);
  }
}

TEST_F(LentItem, IsTheOnlyThingTakenAndOnlyOnItsTarget) {
  const Point wall = player.see("wall").bounds().centre();
  // Eggs on the wall, the candle beside it, and the candle at the wall's place in another view:
  // none may set the candle's flag.
  player.drag(kEggs, player.see("wall"));
  dropCandle({50, 400});
  player.settle();
  player.go(18);
  dropCandle(wall);
  player.settle();
  EXPECT_FALSE(player.has(pieceHit(kCandle)));
  EXPECT_EQ(findFlaw(player.level()), std::nullopt);
}

TEST_F(LentItem, LandsWithoutTakingAUnitOutOfThePlayersHand) {
  lendCandle();
  // By now the candle is in the air, and it lands during the drag; the count must stay at 1 while
  // one of the two eggs is in hand.
  game.wait(900);
  pointer().press(icon(kEggs).bounds().centre());
  pointer().move({400, 200});
  game.wait(1000);
  EXPECT_TRUE(player.level().root()["dum1"].visible);
  EXPECT_EQ(icon(kEggs)["name_mc"]["txt_mc"].text, "1");

  pointer().release({400, 200});
  player.settle();
  EXPECT_EQ(icon(kEggs)["name_mc"]["txt_mc"].text, "2");
  EXPECT_EQ(findFlaw(player.level()), std::nullopt);
}

TEST_F(LentItem, LandsWithoutOpeningInputDuringAPickup) {
  take(press("page2", 3, gap(3)), player);
  player.go(12);
  lendCandle();
  game.wait(810);
  // The view shrinks away from the rolling pin while the candle is still in the air.
  tapNow("close_mc");
  game.wait(440);
  tapNow("obj13");
  ASSERT_TRUE(player.has(pieceTaken(13)));
  // Without this overlap the test would show nothing: the candle lands within the next 300 ms,
  // while the pickup begun at 1250 ms still shuts out input.
  ASSERT_TRUE(icon(kCandle).floating);

  game.wait(300);
  EXPECT_FALSE(icon(kCandle).floating);
  EXPECT_FALSE(player.level().root().inputEnabled);
  player.settle();
  EXPECT_EQ(findFlaw(player.level()), std::nullopt);
}

}  // namespace
}  // namespace vurna
