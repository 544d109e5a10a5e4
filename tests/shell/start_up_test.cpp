/*
 * Runs the game headless from its first frame to check when the start-up screens come, what the
 * title's buttons do, and that the game can't be constructed without its shell movie.
 */
#include <gmock/gmock.h>

#include "platform/movie_file.h"
#include "shell_rig.h"

namespace vurna {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(StartUp, RunsIntroInterstitialBannerAndFadeOnTime) {
  ShellRig rig;
  const auto frameWhen = [&](auto reached) {
    EXPECT_TRUE(rig.waitUntil(reached));
    // At 500 ms this gives 2, and one kFrameMs later 3.
    return (rig.stage().now() - 500) / kFrameMs + 2;
  };
  const auto logged = [&](const std::string& text) {
    // Holds a copy of the text, as the predicate outlives the call.
    return
        [&rig, text] { return testing::Value(rig.log().traces, Contains("[AppShell] " + text)); };
  };

  // Counted in the intro's frames, of which the second shows after 500 ms.
  EXPECT_NEAR(frameWhen(logged("Loading interstitial..")), 166, 0.1);
  EXPECT_NEAR(frameWhen(logged("Requested show ad bottom center.")), 199, 0.1);
  EXPECT_EQ(rig.screen(), "add_call");
  // 42 frames after the ad request, so on frame 241.
  EXPECT_NEAR(frameWhen([&] { return rig.screen() == "play_bg"; }), 199 + 42, 0.1);

  rig.wait(5000);
  EXPECT_EQ(rig.screen(), "play_bg");
  EXPECT_EQ(rig.shell()["btow1"].frameNumber(), 52);
  EXPECT_THAT(rig.log().errors, IsEmpty());
}

TEST(StartUp, TitleOpensMoreGamesAgainAndAgainAndPlaysOnThePress) {
  ShellRig rig;
  rig.toTitle();
  rig.tap(rig.shell()["more_btn"]);
  rig.tap(rig.shell()["more_btn"]);
  EXPECT_THAT(rig.browser().opened, ElementsAre("/category/Escape", "/category/Escape"));
  EXPECT_EQ(rig.screen(), "play_bg");

  // No release follows, so the level select can only come from the press.
  rig.stage().pointer().press(rig.shell()["playbtn"].bounds().centre());
  EXPECT_EQ(rig.screen(), "levs_bg");
}

TEST(StartUp, FailsWithoutTheShellMovie) {
  const TempFolder empty;
  EXPECT_THROW(HeadlessGame(HeadlessSetup{.movies = empty.path()}), MovieError);
}

}  // namespace
}  // namespace vurna
