/*
 * Checks level 5 against its art, its route and random play, then the four buttons of an order
 * puzzle. switchOn plays the route until puzzle 1 is solved, without which the right order solves
 * nothing. The tests compare what the buttons show with what has been solved, since the two can
 * differ.
 */
#include "every_level.h"

namespace vurna {
namespace {

using testing::ElementsAre;

TEST(Art, Level5) { expectArtMatchesCode(5); }
TEST(Playthrough, Level5) { expectRouteWins(5); }
TEST(RandomPlay, Level5) { expectRandomPlaySurvived(5); }

// The scent cabinet in view 3, whose order is 4, 2, 1, 3.
class Sequence : public testing::Test {
 protected:
  Sequence() {
    game.toLevel(5);
    player.settle();
  }

  void switchOn() {
    for (const Step& step : route(5))
      if (!player.has(puzzlesolved(1))) take(step, player);
  }
  void tap(std::initializer_list<int> buttons) {
    player.go(3);
    for (const int button : buttons) player.tap(numbered("puz.a", button));
  }
  // The result is in button order, not in order of pressing: taps 4, 2 give {2, 4}.
  std::vector<int> pressed() const {
    std::vector<int> buttons;
    for (int k = 1; k <= 4; ++k)
      if (player.see(numbered("puz.a", k)).frameNumber() == 2) buttons.push_back(k);
    return buttons;
  }
  bool solved() const { return player.has(puzzlesolved(2)); }

  HeadlessGame game{5};
  Player player{game};
};

TEST_F(Sequence, AWrongPressStartsAnewAndIsNeverTheFirstStep) {
  switchOn();
  tap({4, 2});
  EXPECT_THAT(pressed(), ElementsAre(2, 4));
  tap({4});
  EXPECT_THAT(pressed(), ElementsAre());
  // Had the wrong 4 counted as a new first step, these three would complete 4, 2, 1, 3.
  tap({2, 1, 3});
  EXPECT_FALSE(solved());
  tap({4, 2, 1, 3});
  EXPECT_TRUE(solved());
}

TEST_F(Sequence, AnOrderEnteredTooEarlyHasToBeEnteredAgain) {
  tap({4, 2, 1, 3});
  EXPECT_THAT(pressed(), ElementsAre(1, 2, 3, 4));
  switchOn();
  tap({3});
  EXPECT_FALSE(solved());
  tap({4, 2, 1, 3});
  EXPECT_TRUE(solved());
}

TEST_F(Sequence, ProgressAndWhatIsLeftToTakeSurviveLeaving) {
  switchOn();
  tap({4, 2});
  player.go("page1");
  player.go(3);
  EXPECT_THAT(pressed(), ElementsAre());
  // The buttons looked unpressed on return, yet 1, 3 complete the order: the 4, 2 from before are
  // still counted.
  tap({1, 3});
  ASSERT_TRUE(solved());

  player.tap("obj2");
  player.go("page1");
  player.go(3);
  EXPECT_FALSE(player.see("obj2").visible);
  player.tap("obj1");
  EXPECT_TRUE(player.has(pieceTaken(1)));
}

}  // namespace
}  // namespace vurna
