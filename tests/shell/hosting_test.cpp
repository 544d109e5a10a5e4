/*
 * Plays fixture levels in a ShellRig and checks how the shell starts them, ends them and goes on
 * to the next. The levels note their starts, ends and callbacks in a diary that outlives them,
 * which tells a level that is gone from one that still runs. waitUntil goes one due event at a
 * time and so catches the moment of a change, while wait just lets time pass.
 */
#include <gmock/gmock.h>

#include <functional>

#include "shell_rig.h"

namespace vurna {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Hosting, ALevelEndsInsideItsOwnCallButOutlivesTheHandler) {
  // Leaving keeps three levels open, while select counts level 3 as won and opens a fourth.
  for (const auto& [road, open] : {std::pair{"leave", 3}, {"select", 4}}) {
    SCOPED_TRACE(road);
    ShellRig rig({.level_var = 3});
    // Taken before the press, because the button goes away with its level.
    const Point button = rig.toLevel(3).root()[road].bounds().centre();
    EXPECT_EQ(rig.screen(), "ad_game");
    EXPECT_EQ(rig.audio().playing.size(), 1);

    rig.stage().pointer().press(button);
    // The handler notes this count after its call to the host and after using its button once
    // more. The level must still be alive then, and gone once press returns.
    EXPECT_EQ(rig.levels.aliveAfterLastCall, 1);
    EXPECT_EQ(rig.levels.alive, 0);
    EXPECT_THAT(rig.audio().playing, IsEmpty());

    rig.stage().pointer().release(button);
    rig.stage().setFocus(false);
    rig.wait(1000);
    // A level left running would show here, since its 10 ms interval alone would fire about a
    // hundred times in this second.
    EXPECT_EQ(rig.levels.stirrings, 0);
    EXPECT_EQ(rig.levelsOpen(), open);
    EXPECT_EQ(rig.buttons(), openUpTo(open));

    rig.toLevel(2);
    EXPECT_THAT(rig.levels.started, ElementsAre(3, 2));
    EXPECT_EQ(rig.stage().reels().size(), 2);
  }
}

TEST(Hosting, TheLoadingScreenUnloadsSavesFillsItsBarAndLoads) {
  ShellRig rig;
  rig.toLevel(1);
  rig.tapInLevel("next");
  const Clip& screen = rig.shell()["screen_mc"];

  // The order matters: the old level is gone at frame 10, and the win is saved at frame 11, before
  // the bar starts to fill.
  ASSERT_TRUE(rig.waitUntil([&] { return rig.game().level() == nullptr; }));
  EXPECT_EQ(screen.frameNumber(), 10);
  ASSERT_TRUE(rig.waitUntil([&] { return rig.levelsOpen() == 2; }));
  EXPECT_EQ(screen.frameNumber(), 11);

  const double start = rig.stage().now();
  const Clip& content = screen["bar_content"];
  // The bar grows by 1/150 per update and the text drops the fraction: 4 of 150 is 2.67 percent
  // and reads 2%. Before the first update the text is empty.
  const struct {
    int updates;
    const char* text;
  } readings[] = {{0, ""}, {1, "0%"}, {4, "2%"}, {75, "50%"}, {150, "100%"}};
  for (const auto& [updates, text] : readings) {
    rig.stage().advanceTo(start + updates * kFrameMs);
    EXPECT_EQ(content["Loader_txt"].text, text);
    EXPECT_DOUBLE_EQ(content["loadbar"]["bar"].pose.scaleX, updates / 150.0);
  }

  ASSERT_TRUE(rig.waitUntil([&] { return screen.playing(); }));
  EXPECT_NEAR(rig.stage().now() - start, 6000, kFrameMs);
  ASSERT_TRUE(rig.waitUntil([&] { return rig.game().level() != nullptr; }));
  EXPECT_EQ(screen.frameNumber(), 17);
  EXPECT_THAT(rig.levels.started, ElementsAre(1, 2));

  // The new level is already running while the screen plays out and returns to its first frame.
  rig.wait(10'000);
  EXPECT_EQ(screen.frameNumber(), 1);
}

TEST(Hosting, NextLevelLeadsThroughAllNineAndBackToTheLevelSelect) {
  ShellRig rig;
  rig.toLevel(1);
  for (int level = 1; level <= kLevelCount; ++level) {
    ASSERT_EQ(rig.levels.alive, 1);
    rig.tapInLevel("next");
    // Long enough for the loading screen, whose bar alone takes about 6000 ms.
    rig.wait(8000);
  }
  EXPECT_THAT(rig.levels.started, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  ASSERT_EQ(rig.screen(), "levs_bg");
  EXPECT_EQ(rig.buttons(), openUpTo(10));

  // Winning level 9 opens a tenth button with no level behind it, so tapping it must change
  // nothing.
  rig.tap(rig.shell()["lev10"]);
  rig.wait(100);
  ASSERT_EQ(rig.screen(), "levs_bg");
  EXPECT_EQ(rig.buttons(), openUpTo(10));
  EXPECT_EQ(rig.levels.alive, 0);
  EXPECT_THAT(rig.log().errors, IsEmpty());
}

TEST(Hosting, AnotherRoadTakenWhileTheWonLevelStillShowsEndsTheLoadingScreen) {
  // A win by next is saved at the loading screen's frame 11, which is not reached here. Leaving
  // therefore keeps one level open, while select counts the win itself and gives two.
  for (const auto& [road, open] : {std::pair{"leave", 1}, {"select", 2}}) {
    SCOPED_TRACE(road);
    ShellRig rig;
    rig.toLevel(1);
    rig.tapInLevel("next");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.shell()["screen_mc"].frameNumber() == 9; }));
    // So late that the screen's frame 10 comes before the deferred write.
    rig.wait(kFrameMs - 0.5);
    rig.tapInLevel(road);

    rig.wait(10'000);
    EXPECT_THAT(rig.levels.started, ElementsAre(1));
    ASSERT_EQ(rig.screen(), "levs_bg");
    EXPECT_EQ(rig.buttons(), openUpTo(open));
  }
}

TEST(Hosting, ALevelThatCannotBeLoadedIsReportedAndLeadsBackToTheLevelSelect) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing" : "truncated");
    ShellRig rig;
    const auto file = rig.movies.path() / levelFile(2);
    // The rig plays from its own copies of the level files, so the damage ends with this rig.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    if (missing) std::filesystem::remove(file);

    rig.toLevel(1);
    rig.tapInLevel("next");
    rig.wait(8000);
    ASSERT_EQ(rig.screen(), "levs_bg");
    rig.tap(rig.shell()["lev2"]);
    rig.wait(10);
    ASSERT_EQ(rig.screen(), "levs_bg");
    // One error comes from the loading screen after next, the other from the tap on lev2. That
    // second one also shows that the win of level 1 was kept.
    EXPECT_THAT(rig.log().errors,
                ElementsAre(HasSubstr("Vurna Dravelon 2"), HasSubstr("Vurna Dravelon 2")));

    rig.toLevel(1);
    EXPECT_THAT(rig.levels.started, ElementsAre(1, 1));
  }
}

TEST(Hosting, ALevelWhoseCodeMissesItsArtInPlayEndsAndLeadsBackToTheLevelSelect) {
  const auto lookUpWhatIsNotThere = [](Reel& level) { level.root()["nothing"].visible = false; };
  // The same failed lookup is raised from a press, a timer, a frame and a focus change, since the
  // shell has to end the level from any of these callbacks.
  const struct {
    const char* when;
    std::function<void(Reel&)> plant;
    std::function<void(ShellRig&)> trigger;
  } cases[] = {
      {"pressed",
       [&](Reel& level) { level.root()["next"].armPress([&] { lookUpWhatIsNotThere(level); }); },
       [](ShellRig& rig) { rig.tapInLevel("next"); }},
      {"delayed", [&](Reel& level) { level.callLater(10, [&] { lookUpWhatIsNotThere(level); }); },
       [](ShellRig& rig) { rig.wait(20); }},
      {"every frame",
       [&](Reel& level) { level.onEnterFrame = [&] { lookUpWhatIsNotThere(level); }; },
       [](ShellRig& rig) { rig.wait(100); }},
      {"unfocused", [&](Reel& level) { level.onFocusLost = [&] { lookUpWhatIsNotThere(level); }; },
       [](ShellRig& rig) { rig.stage().setFocus(false); }},
  };
  for (const auto& [when, plant, trigger] : cases) {
    SCOPED_TRACE(when);
    ShellRig rig({.level_var = 2});
    plant(rig.toLevel(2));
    trigger(rig);
    // Gives back the focus that the last case took away, and does so for the others too.
    rig.stage().setFocus(true);
    rig.wait(1000);

    EXPECT_EQ(rig.levels.alive, 0);
    EXPECT_EQ(rig.screen(), "levs_bg");
    EXPECT_EQ(rig.buttons(), openUpTo(2));
    EXPECT_EQ(rig.levelsOpen(), 2);
    // Exactly one error: even the handler that fails on every frame is not called again after its
    // first failure.
    EXPECT_THAT(rig.log().errors,
                ElementsAre(AllOf(HasSubstr(levelFile(2)), HasSubstr("has no child nothing"))));
    // The fixture's interval was running until the failure, so a count that stands still shows it
    // ended with the level.
    const int stirrings = rig.levels.stirrings;
    rig.wait(1000);
    EXPECT_EQ(rig.levels.stirrings, stirrings);

    rig.toLevel(1);
    EXPECT_THAT(rig.levels.started, ElementsAre(2, 1));
  }
}

}  // namespace
}  // namespace vurna
