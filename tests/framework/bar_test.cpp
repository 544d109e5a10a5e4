/*
 * Plays the bar of collected items through the pointer: scrolling, pickups, drags and stacks.
 * Tests fill it with collect, then turn to poke, fling or the bare pointer, which don't wait for
 * rest and so can strike in the middle of a move.
 */
#include "fixture_level.h"

namespace vurna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every test here also ends with the fixture's check that the bar is sound.
class Bar : public FixtureLevel {
 protected:
  double firstSlotY() const { return root()["speedControl"]["a1"].pose.y; }
  const Clip& button(std::string_view name) const { return root()["speedControl"][name]; }
  std::string unitsShown() const { return icon(7)["name_mc"]["txt_mc"].text; }
};

// Slots lie 82 apart and five fit, so seven items scroll the strip by two and a1 stands at -88.
// Piece 9 joins the stack that 7 began in the first slot, and the strip must return there to show
// it.
TEST_F(Bar, ScrollsToTheNewestItemAndBackToAStackThatGrows) {
  collect({7, 1, 2, 3, 4});
  EXPECT_EQ(firstSlotY(), 76);
  collect({5, 6});
  EXPECT_EQ(firstSlotY(), 76 - 2 * 82);
  collect({9});
  EXPECT_EQ(firstSlotY(), 76);
  EXPECT_EQ(unitsShown(), "2");
}

// A pickup lasts about 1500 ms: obj2, poked at 1499, is ignored, and obj3, poked at 1502, is
// taken.
TEST_F(Bar, APickupShutsOutInputUntilTheItemArrives) {
  poke("obj1");
  game.wait(1499);
  EXPECT_FALSE(icon(1).visible);
  poke("obj2");
  game.wait(3);
  poke("obj3");
  EXPECT_THAT(level().bar.inventoryobjects(), ElementsAre(1, 3));
}

TEST_F(Bar, AFlyInPictureSetsOutFromWhereItStands) {
  const Clip& picture = root()["pp"];
  const Pose standing = picture.pose;
  poke("obj1");
  EXPECT_TRUE(picture.visible);
  EXPECT_EQ(picture.pose, standing);
  game.wait(700);
  EXPECT_NEAR(picture.pose.x, 397.05, 0.01);
  EXPECT_NEAR(picture.pose.scaleX, 2, 0.01);
}

TEST_F(Bar, AMoveThatReplacesAnotherEndsOnAWholeStepWithinBounds) {
  for (const char* name : {"right", "left", "right", "right", "left"}) {
    game.tap(button(name));
    game.wait(120);
  }
  player.settle();
  EXPECT_EQ(findFlaw(level()), std::nullopt);
  // At most 22 taps bring a27 to the fifth place, 76 + 4 * 82 = 404; the rest must change nothing.
  for (int taps = 0; taps < 30; ++taps) player.tap(button("left"));
  EXPECT_EQ(root()["speedControl"]["a27"].pose.y, 404);
  // No assertion follows: this pickup starts during a move, and TearDown judges what is left.
  game.tap(button("right"));
  game.wait(100);
  poke("obj1");
}

TEST_F(Bar, AnItemCaughtOnItsWayStillGoesHome) {
  collect({2, 4, 5});
  take(press(16, 3, gap(3)), player);
  player.go(1);
  for (const char* wheel : {"a1", "a2", "a2"}) poke(wheel);
  player.settle();
  EXPECT_THAT(level().bar.inventoryobjects(), ElementsAre(4, 5));

  game.tap(button("left"));
  game.wait(100);
  // The strip is still scrolling when the icon is seized; 600 ms later it must be under the
  // pointer, not carried off with its slot.
  pointer().press(icon(5).bounds().centre());
  pointer().move({600, 300});
  game.wait(600);
  EXPECT_EQ(icon(5).bounds().centre(), (Point{600, 300}));
  pointer().release({600, 300});
}

TEST_F(Bar, NoUnitIsLostOrDoubledHoweverADragEnds) {
  collect({7, 8});
  const Point stack = icon(7).bounds().centre();
  // A drop that nothing takes, a release outside the stage, a second press without a release, and
  // a loss of focus.
  const std::vector<Action> endings{[&] {
                                      pointer().release({700, 50});
                                    },
                                    [&] {
                                      pointer().release({-40, 900});
                                    },
                                    [&] { pointer().press(stack); },
                                    [&] { game.stage().setFocus(false); }};
  for (const Action& end : endings) {
    pointer().press(stack);
    EXPECT_EQ(unitsShown(), "1");
    end();
    player.settle();
    EXPECT_EQ(unitsShown(), "2");
  }
}

TEST_F(Bar, UnitsFillABoardInOrderAndAUsedUpStackStartsAnew) {
  collect({9, 4});
  // The unit was collected as 9 but fills part 7, the first one open.
  take(use(3, 9, "star", pieceHit(7)), player);
  EXPECT_FALSE(player.has(pieceHit(8)));
  EXPECT_THAT(level().bar.inventoryobjects(), ElementsAre(4));

  collect({7, 8});
  EXPECT_THAT(level().bar.inventoryobjects(), ElementsAre(4, 7));
  take(use(3, 7, "star", pieceHit(8)), player);
  EXPECT_EQ(player.see("star.a1").pose.alpha, 1);
  EXPECT_EQ(player.see("star.a3").pose.alpha, 0);
  fling(7, kMiddleOfView);
  EXPECT_TRUE(player.has(a(11)));
  // a(11) is set at the drop, but the star turns to frame 2 about 500 ms later.
  game.wait(499);
  EXPECT_EQ(player.see("star").frameNumber(), 1);
  game.wait(2);
  EXPECT_EQ(player.see("star").frameNumber(), 2);
}

TEST_F(Bar, LeavingForgetsEverything) {
  collect({1});
  player.tap("mute_mc");
  player.tap("unload_btn");
  enter();
  EXPECT_THAT(level().bar.inventoryobjects(), IsEmpty());
  EXPECT_TRUE(root()["obj1"].visible);
  EXPECT_EQ(root()["mute_mc"].frameNumber(), 1);
  EXPECT_EQ(game.levelsOpen(), 1);
}

}  // namespace
}  // namespace vurna
