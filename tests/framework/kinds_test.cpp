/*
 * Plays the clips and rules of the fixture's design: lock, triggers, chain, hotspots, arrows, exit
 * and art check. Tests set up a state with collect, go and take, then read frames, flags and
 * visibility. Poke and short waits put input inside a run that player would have let finish, and a
 * trip to another scene and back shows what a clip remembers.
 */
#include <algorithm>
#include <string>

#include "fixture_level.h"
#include "framework/art_check.h"

namespace vurna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kinds = FixtureLevel;

// Wheel a1 has two frames and a2 three, both starting at 1: three presses take a1 to 2, two take
// a2 to 3. That is already the target, yet neither this nor the arrival of gap(3) opens the lock;
// two more presses of a1, to 1 and back to 2, do.
TEST_F(Kinds, ALockKeepsItsWheelsAndOpensOnlyOnAPressAfterItsPrerequisite) {
  collect({2});
  player.go(1);
  for (const char* wheel : {"a1", "a1", "a1", "a2", "a2"}) player.tap(wheel);
  take(press(16, 3, gap(3)), player);
  player.go(1);
  EXPECT_EQ(icon(2).frameNumber(), 2) << "the icon follows its cover";
  EXPECT_EQ(player.see("a1").frameNumber(), 2);
  EXPECT_EQ(player.see("a2").frameNumber(), 3);
  EXPECT_FALSE(player.has(puzzlesolved(1)));

  player.tap("a1");
  poke("a1");
  EXPECT_TRUE(player.has(puzzlesolved(1)));
  EXPECT_THAT(level().bar.inventoryobjects(), IsEmpty());
  // Poked while the solved lock still waits, so the view must stay open.
  poke("close_mc");
  player.settle();
  EXPECT_EQ(level().panel.openView(), 1) << "the blocker covers the wait";

  player.go("page1");
  take(pick(1, 10), player);
  player.go("page1");
  EXPECT_FALSE(root()["mc1"].visible);
}

TEST_F(Kinds, ATwoStageTriggerTakesItsItemOnlyWhileItWaits) {
  collect({1});
  const auto frameOnReturn = [this] {
    player.go("page1");
    player.go(2);
    return player.see("chest").frameNumber();
  };
  player.go(2);
  // Before cc1 is pressed the chest refuses the piece; the press brings it to frame 10, where the
  // drop rule applies.
  player.drag(1, player.see("chest"));
  EXPECT_FALSE(player.has(pieceHit(1)));
  player.tap("cc1");
  EXPECT_EQ(frameOnReturn(), 10);

  // The drop plays the chest from frame 11; a press on close_mc 700 ms later must not lose the
  // end, frame 40.
  fling(1, kMiddleOfView);
  game.wait(700);
  poke("close_mc");
  player.settle();
  EXPECT_EQ(player.see("chest").frameNumber(), 40);
  EXPECT_EQ(frameOnReturn(), 40);
}

TEST_F(Kinds, AChainGoesOnWhereItWasLeftAndDoesNotRepeatItsTransition) {
  take(press(4, 4, gap(4)), player);
  player.go("page1");
  player.go(4);
  const Clip* chain = player.see("cc5").parent();
  poke("cc5");
  EXPECT_EQ(chain->frameNumber(), 3);
  player.settle();
  EXPECT_EQ(chain->frameNumber(), 4);
  player.go("page1");
  // Opening the view of the finished chain must not bring the blocker back.
  poke("mc4");
  EXPECT_FALSE(root()["hide_mc1"].visible);
}

TEST_F(Kinds, ASceneReturnClosesThePanelProperlyAndShowsNewHotspots) {
  collect({2});
  take(press(4, 2, gap(2)), player);
  EXPECT_EQ(root().frameLabel(), "page2");
  EXPECT_TRUE(root()["mc5"].visible);
  player.tap(icon(2));
  EXPECT_EQ(level().panel.openView(), 16);
}

TEST_F(Kinds, AHotspotThatNothingTakesAwayStaysForGood) {
  EXPECT_TRUE(root()["mc2"].visible) << "on arrival";
  player.go(2);
  player.go("page2");
  player.go("page1");
  EXPECT_TRUE(root()["mc2"].visible) << "after its view and another scene";
}

TEST_F(Kinds, HiddenArrowsAreArmedAndLabelledToo) {
  struct Case {
    const char* scene;
    const char* arrow;
    bool shown;
    const char* leadsTo;
  };
  // The label stops at page1 on the left but not at the last scene on the right, so page2 leads to
  // page3, which this design lacks; the arrow there is hidden.
  const Case cases[] = {
      {"page1", "rightbtn", true, "page2"},
      {"page1", "leftbtn", false, "page1"},
      {"page2", "rightbtn", false, "page3"},
      {"page2", "leftbtn", true, "page1"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(std::string(one.scene) + " " + one.arrow);
    player.go(one.scene);
    const Clip& arrow = root()[one.arrow];
    EXPECT_EQ(arrow.visible, one.shown);
    EXPECT_TRUE(arrow.onClick);
    EXPECT_TRUE(arrow.handCursor);
    EXPECT_EQ(std::get<std::string>(arrow.values.at("labelname")), one.leadsTo);
  }
}

TEST_F(Kinds, TheExitRunLeavesTheArrowsUnderTheBlocker) {
  collect({3});
  take(press(4, 2, gap(2)), player);
  player.go(5);
  fling(3, kMiddleOfView);
  // The design has the exit open at frame 45 and last until 60, so a frame beyond 45 means the run
  // is under way.
  const auto exitRuns = [this] {
    return std::ranges::any_of(root().children(), [](const auto& child) {
      return child->symbol().className == "exit" && child->frameNumber() > 45;
    });
  };
  for (int waited = 0; !exitRuns(); waited += 20) {
    // Bounds the wait, so a run that doesn't start fails the test instead of hanging it.
    ASSERT_LT(waited, 10'000);
    game.wait(20);
  }
  EXPECT_TRUE(root()["hide_mc1"].visible);
  ASSERT_TRUE(root()["leftbtn"].visible);
  game.tap(root()["leftbtn"]);
  player.settle();
  EXPECT_TRUE(player.hasWon());
}

TEST_F(Kinds, AViewThatIsScalingOutTakesNeitherPressNorDrop) {
  collect({7});
  player.go(2);
  poke("close_mc");
  // The clips can still be found 50 ms after the close, so the poke lands on a view that is
  // shrinking.
  game.wait(50);
  poke("cc1");
  player.settle();
  player.go(3);
  poke("close_mc");
  game.wait(50);
  fling(7, kMiddleOfView);
  EXPECT_FALSE(player.has(gap(1)));
  EXPECT_FALSE(player.has(pieceHit(7)));
}

TEST_F(Kinds, ADoorClosedInMidRunStillEndsTheLevel) {
  collect({3});
  take(press(4, 2, gap(2)), player);
  // The view closes 510 ms after the drop and is then left closed or opened again through mc5.
  // Both rounds end in a win, so the last lines enter the level anew and bring back the state the
  // next round starts from.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened);
    player.go(5);
    fling(3, kMiddleOfView);
    game.wait(510);
    poke("close_mc");
    game.wait(600);
    if (reopened) game.tap(root()["mc5"]);
    player.settle();
    ASSERT_TRUE(player.hasWon());
    EXPECT_EQ(root().find("unload_btn"), nullptr);
    player.tap("levl_slct_btn");
    enter();
    collect({3});
    take(press(4, 2, gap(2)), player);
  }
}

TEST_F(Kinds, TheArtCheckNamesWhatIsMissing) {
  const Movie& movie = game.game().level()->movie();
  LevelDesign design = fixtureDesign();
  // The untouched design yields nothing, so the messages below stem from the four changes; the
  // chest accounts for two of them.
  EXPECT_THAT(checkArt(design, movie), IsEmpty());

  design.scenes[1].hotspots.push_back({.hotspot = 4});
  design.clips.at("lock") = WheelLock{.symbols = 3, .target = {1, 1, 1}};
  design.clips.at("chest") = TargetView{.end = 41};
  design.clips.erase("chain");
  EXPECT_THAT(checkArt(design, movie),
              ElementsAre("root has no child mc4 on frame 4", "lock.mc has no child a3 on frame 1",
                          "chest has no label final", "chest has no frame 41",
                          "chain has no row in the level's code"));
}

}  // namespace
}  // namespace vurna
