/*
 * Plays small movies built in memory on a Stage with fake audio, and checks how clips, timers,
 * tweens, the pointer and the display list behave. Time is moved by wait(), which advances the
 * stage's own clock, so no test really sleeps. Diary and note() append to one shared list of
 * lines, and tests compare that list as a whole, so order and repeats count as well as content.
 * The fixture starts smallMovie() for each test; a test that needs another movie calls
 * loader.start() again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display_list.h"
#include "platform/loader.h"
#include "platform/stage.h"
#include "tests/support/fakes.h"

namespace vurna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A touch more than one frame, so that rounding cannot leave a wait of several frames just short
// of the last one.
constexpr double kFrameMs = 1000.0 / kFrameRate + 1e-6;

// A root of four frames. `keeper` stands on all of them and `guest` on 2 and 3: boxes of 40 by 20
// about their origins, each with four frames. `window` masks a third box.
std::shared_ptr<const Movie> smallMovie() {
  const Symbol picture{.picture = std::make_shared<Picture>(), .pictureArea = {-20, -10, 40, 20}};
  const Symbol box{.className = "box", .frameCount = 4, .children = {{.frames = {{1, 4}}}}};
  // With `window` at x 300, `inner` covers 280 to 320, but the mask lets through only 300 to 320,
  // its right half.
  const Symbol window{.children = {{.name = "inner", .symbol = 1, .frames = {{1, 1}}}},
                      .mask = Rect{0, -10, 20, 20}};
  const auto at = [](double x) { return std::vector<Pose>{{.x = x, .y = 100}}; };
  const Symbol root{.className = "root",
                    .frameCount = 4,
                    .labels = {{"last", 4}},
                    .children = {{"keeper", 1, {{1, 4}}, at(100)},
                                 {"guest", 1, {{2, 3}}, at(200)},
                                 {"window", 2, {{1, 4}}, at(300)}}};
  // Parts refer to symbols by index: 1 is the box, 2 the window, and the root comes last.
  return std::make_shared<Movie>(Movie{.symbols = {picture, box, window, root}});
}

// Notes every arrival of the root and of `guest`, with the frame that `keeper` shows just then.
struct Diary : Script {
  explicit Diary(std::vector<std::string>& lines) : lines(lines) {}

  void bind(Clip& clip) override {
    // The root is the clip without a parent; apart from it only `guest` gets actions, so `keeper`
    // moves without a line of its own.
    if (clip.parent() != nullptr && clip.name != "guest") return;
    for (int frame = 1; frame <= 4; ++frame) {
      clip.setFrameAction(frame, [this, &clip, frame] {
        // "guest1/2" means that `guest` arrived at its frame 1 while `keeper` showed frame 2.
        lines.push_back(numbered(clip.name.empty() ? "root" : clip.name, frame) +
                        numbered("/", clip.reel().root()["keeper"].frameNumber()));
      });
    }
  }

  std::vector<std::string>& lines;
};

class Runtime : public testing::Test {
 protected:
  Runtime() {
    loader.start({smallMovie(), [this](Reel&) { return std::make_unique<Diary>(lines); }});
    // Drops what the start itself noted, so that each test sees only its own lines.
    lines.clear();
  }

  // Asks the loader each time, so it is of no use once the movie is unloaded; a test that needs
  // the reel after that must take a reference first.
  Reel& reel() { return *loader.reel(); }
  Clip& root() { return reel().root(); }
  Clip& keeper() { return root()["keeper"]; }
  Pointer& pointer() { return stage.pointer(); }
  void wait(double ms) { stage.advanceTo(stage.now() + ms); }
  Action note(const std::string& line) {
    return [this, line] { lines.push_back(line); };
  }

  // Members are destroyed in reverse order: the loader goes before the stage it uses, and the
  // lines, to which each Diary holds a reference, go last.
  std::vector<std::string> lines;
  FakeAudio audio;
  Stage stage{audio};
  Loader loader{stage, 0};
};

TEST_F(Runtime, AllClipsAdvanceBeforeAnyActionAndParentsActBeforeNewChildren) {
  keeper().playFrom(1);
  root().playFrom(1);
  wait(4 * kFrameMs);
  // "root2/2" shows that `keeper` had already advanced when the root acted, and `guest`, new on
  // frame 2, acts after the root. It does not play, so it has no further line. The fourth step
  // wraps from frame 4 to 1.
  EXPECT_THAT(lines, ElementsAre("root2/2", "guest1/2", "root3/3", "root4/4", "root1/1"));
}

TEST_F(Runtime, ChildrenLastWhileTheirFramesShowAndAreThenMadeAnew) {
  root().stopAt(2);
  root()["guest"].stopAt(3);
  root().stopAt(3);
  // Going to the frame already shown is no arrival: "root3/1" is expected once.
  root().stopAt(3);
  EXPECT_EQ(root()["guest"].frameNumber(), 3);
  root().stopAt("last");
  EXPECT_EQ(root().find("guest"), nullptr);
  // `guest` left on frame 4, so frame 2 makes a new one, which starts at frame 1 and not at the 3
  // where the old one stood.
  root().stopAt(2);
  EXPECT_EQ(root()["guest"].frameNumber(), 1);
  EXPECT_EQ(root()["guest"].depth(), 1U);
  EXPECT_THAT(lines, ElementsAre("root2/1", "guest1/1", "guest3/1", "root3/1", "root4/1", "root2/1",
                                 "guest1/1"));
  EXPECT_THROW(root().stopAt(5), ArtError);
}

TEST_F(Runtime, WhatFallsDueRunsInOrderAfterAStall) {
  reel().callLater(700, note("700"));
  keeper().animateTo({.x = 0}, 0.6, [this] { reel().callLater(50, note("650")); });
  const TimerId poll = reel().setInterval(300, note("poll"));
  reel().callLater(1000, [&] { reel().cancel(poll); });
  // One stall of a minute, yet everything must run as if on time: poll at 300 and 600, the tween's
  // end at 600, which sets a timer for 650, then 700, poll at 900 and the cancelling at 1000. A
  // timer set from a callback counts from that callback's due time, or "650" would come after
  // "700".
  wait(60'000);
  EXPECT_THAT(lines, ElementsAre("poll", "poll", "650", "700", "poll"));
  // With the poll cancelled nothing is left to wake the stage.
  EXPECT_EQ(stage.nextDue(), std::nullopt);
}

TEST_F(Runtime, ANewTweenTakesOverItsPropertyAndSilencesTheOld) {
  keeper().animateTo({.x = 500, .rotation = 90}, 1, note("old"));
  wait(200);
  // Takes over x alone. The old tween still brings the rotation to 90 but never calls its action.
  keeper().animateTo({.x = 0}, 0.1, note("new"));
  wait(2000);
  EXPECT_THAT(lines, ElementsAre("new"));
  EXPECT_EQ(keeper().pose, (Pose{.x = 0, .y = 100, .rotation = 90}));
}

TEST_F(Runtime, ACurvedMoveBendsAndEndsExactly) {
  keeper().animateTo({.x = 300, .y = 100, .via = Point{200, 0}}, 1);
  wait(300);
  // Half way along a quadratic curve with (200, 0) as its control point, y is 0.25 * 100 + 0.25 *
  // 100 = 50, while a straight move would keep it at 100.
  EXPECT_NEAR(keeper().pose.y, 50, 1);
  wait(700);
  EXPECT_EQ(keeper().position(), (Point{300, 100}));
}

TEST_F(Runtime, WorkOutlivesItsClipButNotItsMovie) {
  root().stopAt(2);
  Clip& guest = root()["guest"];
  guest.animateTo({.x = 1}, 0.5, [&] { lines.push_back(numbered("x", int(guest.pose.x))); });
  // `guest` does not stand on frame 1, so it leaves the root here with its tween under way. The
  // tween still runs to its end, and its action still reads the clip's pose.
  root().stopAt(1);
  lines.clear();
  wait(100);
  wait(500);
  EXPECT_THAT(lines, ElementsAre("x1"));

  lines.clear();
  reel().callLater(10, note("late"));
  reel().onStageRelease = note("release");
  // `running` is captured now because reel() cannot be used after unload(). The handler unloads
  // the movie that is calling it, then asks the old reel for more work, none of which may note a
  // line.
  keeper().onPress = [this, &running = reel()] {
    loader.unload();
    running.callLater(1, note("after the unload"));
    running.root().stopAt(2);
  };
  pointer().press({100, 100});
  pointer().release({100, 100});
  wait(100);
  EXPECT_THAT(lines, IsEmpty());
}

TEST_F(Runtime, BoundsFollowRotationAndScale) {
  root().stopAt(2);
  // 40 * 4.5 = 180 wide, so `keeper` spans x 10 to 190 and meets `guest`, which spans 180 to 220.
  // Turned by 90 degrees it spans only 90 to 110, and the 180 becomes its height.
  keeper().pose.scaleX = 4.5;
  EXPECT_TRUE(keeper().overlaps(root()["guest"]));
  keeper().pose.rotation = 90;
  EXPECT_FALSE(keeper().overlaps(root()["guest"]));
  EXPECT_NEAR(keeper().bounds().height, 180, 1e-9);
}

TEST_F(Runtime, AClickNeedsPressAndReleaseOnOneLiveClip) {
  keeper().armClick(note("keeper"));
  root()["window"]["inner"].armClick(note("inner"));
  const auto clicks = [this](Point down, Point up) {
    lines.clear();
    pointer().press(down);
    pointer().release(up);
    return lines;
  };
  EXPECT_THAT(clicks({90, 95}, {110, 105}), ElementsAre("keeper"));
  // Pressed on `keeper` and released on `inner`: neither gets a click.
  EXPECT_THAT(clicks({100, 100}, {310, 100}), IsEmpty());
  EXPECT_THAT(clicks({310, 100}, {310, 100}), ElementsAre("inner"));
  EXPECT_THAT(clicks({290, 100}, {290, 100}), IsEmpty()) << "masked away";
  // Switching off input on the root also silences the clips below it.
  root().inputEnabled = false;
  EXPECT_THAT(clicks({100, 100}, {100, 100}), IsEmpty());
}

TEST_F(Runtime, ALostPointerIsReleasedOnceAndLeavesNoHover) {
  keeper().armClick(note("click"));
  keeper().onHoverIn = note("in");
  keeper().onHoverOut = note("out");
  reel().onStageRelease = note("release");
  reel().onFocusLost = note("lost");
  pointer().press({100, 100});
  EXPECT_TRUE(pointer().showsHand());
  stage.setFocus(false);
  // The repeat and the lose() after it must add nothing. The press ends with "release" but without
  // "click", as the button never came up over the clip.
  stage.setFocus(false);
  pointer().lose();
  EXPECT_THAT(lines, ElementsAre("in", "release", "out", "lost"));
}

TEST_F(Runtime, AFloatingClipIsDraggedAboveTheRestAndOutOfItsMask) {
  root()["window"].setDepth(0);
  Clip& inner = root()["window"]["inner"];
  inner.startDragging();
  pointer().move({100, 100});
  // Dragged to 100, 100, `inner` lies wholly outside the window's mask, so only `keeper` is drawn.
  EXPECT_EQ(displayList(stage).size(), 1U);
  inner.floating = true;
  pointer().move({105, 100});
  // The window was put at depth 0, so `inner` can come last, and so on top, only by floating.
  EXPECT_EQ(displayList(stage).back().toStage.tx, 105);
}

TEST_F(Runtime, WhatShowsAroundAnOpaquePictureIsDrawnExactlyOnce) {
  const auto sheet = [](bool opaque, Rect area) {
    return Symbol{.picture = std::make_shared<Picture>(Picture{.opaque = opaque}),
                  .pictureArea = area};
  };
  const Symbol both{
      .children = {{.symbol = 0, .frames = {{1, 1}}}, {.symbol = 1, .frames = {{1, 1}}}}};
  loader.start({std::make_shared<Movie>(
      Movie{.symbols = {sheet(false, kStageArea), sheet(true, {100, 50, 600, 300}), both}})});
  const DisplayList list = displayList(stage);
  const auto timesDrawn = [&](Point at) {
    // Counts only the picture behind. Twice would be as wrong as never, since a see-through
    // picture drawn twice blends twice.
    return std::ranges::count_if(
        list, [&](const DrawOp& op) { return !op.picture->opaque && op.mask.contains(at); });
  };
  // The opaque picture covers x 100 to 700 and y 50 to 350. Three of these points lie just inside
  // its edges, where the picture behind must still be drawn; the middle, checked below, must be
  // left out.
  for (const Point at : {Point{5, 5}, {100.5, 200}, {699.5, 52}, {400, 349.5}, {799, 479}}) {
    EXPECT_EQ(timesDrawn(at), 1) << at.x << ", " << at.y;
  }
  EXPECT_EQ(timesDrawn({400, 200}), 0);
}

// What a frame will show as its parts first appear: a held part's first frame, a following part's
// own frame of the same number, and nothing that is hidden.
TEST_F(Runtime, ForeseesThePicturesThatAFrameWillShow) {
  // Each call makes a new picture, so that the expectations can tell the symbols apart by pointer.
  const auto sheet = [] { return Symbol{.picture = std::make_shared<Picture>()}; };
  const auto twoFrames = [](Playback playback, std::size_t first, std::size_t second) {
    return Symbol{.frameCount = 2,
                  .playback = playback,
                  .children = {{.symbol = first, .frames = {{1, 1}}},
                               {.symbol = second, .frames = {{2, 2}}}}};
  };
  const Symbol twoScenes{.frameCount = 2,
                         .children = {{.symbol = 0, .frames = {{1, 2}}},
                                      {.symbol = 4, .frames = {{2, 2}}},
                                      {.symbol = 5, .frames = {{2, 2}}},
                                      {.symbol = 2, .frames = {{2, 2}}, .visible = false},
                                      {.symbol = 0, .frames = {{2, 2}}}}};
  const auto movie = std::make_shared<Movie>(
      Movie{.symbols = {sheet(), sheet(), sheet(), sheet(), twoFrames(Playback::Hold, 1, 2),
                        twoFrames(Playback::Follow, 2, 3), twoScenes}});
  loader.start({movie});
  const auto pictureOf = [&](std::size_t symbol) { return movie->symbols[symbol].picture; };

  root().foresee(2);
  // Symbol 4 holds, so it gives its first frame, picture 1; symbol 5 follows, so it gives frame 2,
  // picture 3. Picture 2 belongs to the hidden part, and picture 0, used by two parts, is listed
  // once.
  EXPECT_THAT(stage.takeForeseen(), ElementsAre(pictureOf(0), pictureOf(1), pictureOf(3)));
  // Taking the list empties it.
  EXPECT_THAT(stage.takeForeseen(), IsEmpty());
  root().foresee(1);
  EXPECT_THAT(stage.takeForeseen(), ElementsAre(pictureOf(0)));
}

}  // namespace
}  // namespace vurna
