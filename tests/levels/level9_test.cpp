/*
 * Checks level 9 as a whole, then two dials whose parts are lined up under a marker, pair after
 * pair. The fixture stops the route just before the step that solves puzzle 9, so each test starts
 * with the dials unsolved. Lit parts, angles and overlaps with the marker tell how far the count
 * has come, and reopen clears that progress unless the puzzle is solved.
 */
#include "every_level.h"
#include "tests/player/dials.h"

namespace vurna {
namespace {

TEST(Art, Level9) { expectArtMatchesCode(9); }
TEST(Playthrough, Level9) { expectRouteWins(9); }
TEST(RandomPlay, Level9) { expectRandomPlaySurvived(9); }

class Dials : public testing::Test {
 protected:
  static constexpr int kView = 13;

  Dials() {
    game.toLevel(9);
    player.settle();
    for (const Step& step : route(9)) {
      if (step.done == puzzlesolved(9)) break;
      take(step, player);
    }
  }

  // A tap that doesn't wait for the stage to come to rest.
  void touch(std::string_view name) {
    const Point at = player.see(name).bounds().centre();
    game.stage().pointer().press(at);
    game.stage().pointer().release(at);
  }

  void reopen() {
    player.go("page3");
    player.go(kView);
  }

  bool lit(std::string_view part) const { return player.see(part).frameNumber() == 2; }
  bool lit(std::string_view s1, std::string_view s2) const { return lit(s1) && lit(s2); }
  int litParts() const {
    int parts = 0;
    for (const char* dial : {"s1", "s2"}) {
      for (const auto& child : player.see(dial).children()) parts += child->frameNumber() == 2;
    }
    return parts;
  }
  double angle(std::string_view dial) const { return player.see(dial).pose.rotation; }

  int partsUnderMarker() const {
    int parts = 0;
    for (const char* dial : {"s1", "s2"}) {
      for (const auto& child : player.see(dial).children()) {
        // Children without a name are passed over here, whereas litParts looks at every child.
        if (!child->name.empty() && child->overlaps(player.see("h1"))) ++parts;
      }
    }
    return parts;
  }

  HeadlessGame game{9};
  Player player{game};
};

TEST_F(Dials, CountPairsOnlyInOrderAndStartAgainAtTheFirst) {
  lineUpPair(player, 2);
  EXPECT_EQ(litParts(), 0);

  lineUpPair(player, 1);
  // Pair 3 out of turn lights nothing: the two lit parts are those of pair 1. The count stays
  // where it was, so pair 2 is accepted next.
  lineUpPair(player, 3);
  EXPECT_TRUE(lit("s1.b3", "s2.a4"));
  EXPECT_EQ(litParts(), 2);

  lineUpPair(player, 2);
  lineUpPair(player, 3);
  EXPECT_TRUE(lit("s1.b5", "s2.a6"));

  // Back at the first pair, the fourth no longer follows, and what was lit stays lit.
  lineUpPair(player, 1);
  lineUpPair(player, 4);
  EXPECT_EQ(litParts(), 6);
  lineUpPair(player, 2);
  lineUpPair(player, 4);
  EXPECT_EQ(litParts(), 6);
  lineUpPair(player, 3);
  lineUpPair(player, 4);
  EXPECT_TRUE(lit("s1.b2", "s2.a2"));
}

TEST_F(Dials, KeepOnlyTheSolveWhenTheViewCloses) {
  lineUpPair(player, 1);
  lineUpPair(player, 2);
  reopen();
  EXPECT_EQ(angle("s1"), 0);
  EXPECT_EQ(litParts(), 0);
  // Pairs 1 and 2 were done before the view closed; had the count survived, pair 3 would light up
  // here.
  lineUpPair(player, 3);
  EXPECT_EQ(litParts(), 0);

  solveDials(player);
  reopen();
  EXPECT_EQ(player.see("board1").frameNumber(), 3);
}

TEST_F(Dials, NeverSetBackAPlayerWhoFollowsThePairsFromAnyRestingAngle) {
  for (int ms = 10; ms < 700; ms += 10) {
    SCOPED_TRACE(ms);
    reopen();
    for (const char* dial : {"s1", "s2"}) {
      touch(dial);
      game.wait(ms);
      // A tap during a turn adds 30 degrees to the angle reached so far: a dial caught at 12 comes
      // to rest at 42, off the steps of 30. The pairs have to line up from there too.
      const double reached = angle(dial);
      player.tap(dial);
      ASSERT_NEAR(angle(dial), reached + 30, 1e-9);
    }
    // The last pair would end the puzzle, so its parts are brought up out of order.
    for (int pair = 1; pair < kDialPairs; ++pair) {
      lineUpPair(player, pair);
      // Two more parts for each pair, counted from the 0 that reopen left, so a set-back shows at
      // the pair that caused it.
      ASSERT_EQ(litParts(), 2 * pair);
      ASSERT_EQ(partsUnderMarker(), 2);
    }
    lineUpPair(player, 1);
    lineUpPair(player, kDialPairs);
  }
  solveDials(player);
  EXPECT_TRUE(player.has(puzzlesolved(9)));
}

TEST_F(Dials, SurviveATurnThatEndsAfterTheSolve) {
  for (int pair = 1; pair < kDialPairs; ++pair) lineUpPair(player, pair);
  while (!player.see("s1.b4").overlaps(player.see("h1"))) player.tap("s1");
  player.tap("s2");

  touch("s2");
  game.wait(690);
  // s1 starts 690 ms after s2, so it is still turning when s2 comes to rest and completes the last
  // pair.
  touch("s1");
  player.settle();
  EXPECT_TRUE(player.has(puzzlesolved(9)));
  EXPECT_EQ(player.see("board1").frameNumber(), 3);
}

}  // namespace
}  // namespace vurna
