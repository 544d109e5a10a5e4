/*
 * Runs the shared checks on level 3 and wins it by a shortened route.
 */
#include <algorithm>

#include "every_level.h"

namespace vurna {
namespace {

TEST(Art, Level3) { expectArtMatchesCode(3); }
TEST(Playthrough, Level3) { expectRouteWins(3); }
TEST(RandomPlay, Level3) { expectRandomPlaySurvived(3); }

TEST(Level3, TheDoorOpensWithoutTheFountainsStrand) {
  HeadlessGame game(3);
  game.toLevel(3);
  Player player(game);
  Route steps = route(3);
  // Drops the steps before the first one at place 9, and piece 1 is then never taken.
  steps.erase(steps.begin(), std::ranges::find(steps, Place{9}, &Step::place));

  follow(steps, player);
  EXPECT_TRUE(player.hasWon());
  EXPECT_FALSE(player.has(pieceTaken(1)));
}

}  // namespace
}  // namespace vurna
