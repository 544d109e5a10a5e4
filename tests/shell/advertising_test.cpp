/*
 * Tests advertising at two levels. Three tests run the whole shell in a ShellRig and learn what a
 * level is told about ads by taking the stage's focus away and giving it back. The last builds an
 * Advertising by itself around fakes that write their calls into one shared list, so that it can
 * compare both what was started and in which order.
 */
#include "shell/advertising.h"

#include <gmock/gmock.h>

#include "platform/ad_stand_in.h"
#include "platform/movie_file.h"
#include "shell_rig.h"

namespace vurna {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

HeadlessSetup withStandIns() {
  return {.makeAds =
              [](Stage& stage) {
                return std::make_unique<AdStandIn>(stage, loadMovie(shellMovieFile(builtMovies())));
              },
          .makePush = [](Stage& stage) { return std::make_unique<PushStandIn>(stage); }};
}

// The ad's reel is the last one on the stage, so this needs an ad to be showing. Otherwise it
// gives the root of the level or the shell.
const Clip& interstitial(ShellRig& rig) { return rig.stage().reels().back()->root(); }

// The fixture level notes its host's dismiss_ad whenever focus returns, so one trip away and back
// adds one entry.
std::vector<int> dismissAdSeenByALevel(ShellRig& rig) {
  rig.toLevel(1);
  rig.stage().setFocus(false);
  rig.stage().setFocus(true);
  return rig.levels.dismissAdOnFocus;
}

TEST(Advertising, WithoutSupportNothingShowsAndNoAdIsEverDismissed) {
  ShellRig rig;
  EXPECT_THAT(dismissAdSeenByALevel(rig), ElementsAre(0));
  EXPECT_FALSE(rig.ads().banner());
}

TEST(Advertising, TheStandInCoversTheGameUntilClosedAndItsBannerStays) {
  ShellRig rig(withStandIns());
  rig.wait(5000);
  // Before the title there is neither banner nor ad, and the shell's reel is alone on the stage.
  EXPECT_FALSE(rig.ads().banner());
  EXPECT_EQ(rig.stage().reels().size(), 1);

  rig.toTitle();
  ASSERT_EQ(rig.stage().reels().size(), 2);
  // The ad takes this tap, so the shell stays where it is. A second ad is refused while the first
  // is up.
  rig.tap(rig.shell()["playbtn"]);
  EXPECT_EQ(rig.screen(), "play_bg");
  EXPECT_THROW(rig.ads().loadInterstitial("another", true), AdError);

  rig.tap(interstitial(rig)["close_mc"]);
  EXPECT_THAT(dismissAdSeenByALevel(rig), ElementsAre(1));
  EXPECT_FALSE(rig.ads().banner().value_or(DisplayList{}).empty());
  EXPECT_THAT(rig.log().traces, Contains("[AppShell] token registered:"));

  rig.tapInLevel("next");
  rig.wait(10'000);
  // The count covers the whole test, so going on to the next level has presented no second ad.
  EXPECT_THAT(rig.log().traces, Contains("[AppShell] Screen Presented.").Times(1));
}

TEST(Advertising, AnInterstitialOverALevelTakesThePointerAndResetsDismissAd) {
  ShellRig rig(withStandIns());
  rig.toTitle();
  rig.tap(interstitial(rig)["close_mc"]);
  rig.toLevel(1);
  rig.ads().loadInterstitial("late", true);
  rig.wait(2000);

  // This tap must not reach the level. Had the level ended, no fixture would note the focus and
  // the list would be empty, so the single 0 shows both that it lives on and that dismiss_ad was
  // reset.
  rig.tapInLevel("leave");
  rig.stage().setFocus(false);
  rig.stage().setFocus(true);
  EXPECT_THAT(rig.levels.dismissAdOnFocus, ElementsAre(0));
}

// What a device offers, and the push settings of its build.
struct Device {
  bool adsSupported = true;
  bool pushSupported = true;
  bool available = true;
  const char* app = "app";
  const char* sender = "sender";
};

struct NotingAds : UnsupportedAds {
  NotingAds(Device device, std::vector<std::string>& started) : device(device), started(started) {}
  bool supported() const override { return device.adsSupported; }
  void init(const std::string& unit) override { started.push_back("ads " + unit); }
  void loadInterstitial(const std::string& unit, bool /*showWhenLoaded*/) override {
    // Noted before the refusal, so "screen" is expected in each case although no ad loads.
    started.push_back(unit);
    throw AdError("refused");
  }

  Device device;
  // Shared with NotingPush to give one order across both fakes. It is held by reference and must
  // outlive them.
  std::vector<std::string>& started;
};

struct NotingPush : UnsupportedPush {
  NotingPush(Device device, std::vector<std::string>& started) : device(device), started(started) {}
  bool supported() const override { return device.pushSupported; }
  bool notificationsAvailable() const override { return device.available; }
  void init(const std::string& app, const std::string& sender, bool flag) override {
    if (flag) started.push_back("push " + app + " " + sender);
  }

  Device device;
  std::vector<std::string>& started;
};

TEST(Advertising, StartsWhatTheDeviceAndTheSettingsAllowAndSurvivesARefusal) {
  // Without ad support push is not started either, while missing push support leaves the ads
  // running. The fifth case skips push because of its app setting. The sixth still starts it and
  // logs a message about Android.
  const struct {
    Device device;
    std::vector<std::string> started;
    const char* logged;
  } cases[] = {
      {{}, {"push app sender", "ads banner", "screen"}, "Initialized!"},
      {{.adsSupported = false}, {"screen"}, "Ads are not supported"},
      {{.pushSupported = false}, {"ads banner", "screen"}, "Android or iOS"},
      {{.available = false}, {"ads banner", "screen"}, "Notifications are not available!"},
      {{.app = "put your id here"}, {"ads banner", "screen"}, "has not been set"},
      {{.sender = "put your project number here"},
       {"push app put your project number here", "ads banner", "screen"},
       "will not work on Android"},
  };
  for (const auto& [device, expected, logged] : cases) {
    SCOPED_TRACE(logged);
    FakeBrowser browser;
    FakeLog log;
    MemoryStorage storage;
    std::vector<std::string> started;
    NotingAds ads(device, started);
    NotingPush push(device, started);

    Advertising advertising({browser, log, storage, ads, push}, {"banner", "screen"});
    advertising.setUp(push, {device.app, device.sender});
    advertising.interstitialshowfun();
    EXPECT_EQ(started, expected);
    EXPECT_THAT(log.traces, Contains(HasSubstr(logged)));
    // The refusal is the last thing logged and the call has returned, so the AdError did not
    // escape interstitialshowfun.
    EXPECT_THAT(log.traces.back(), HasSubstr("Can't load right now"));
  }
}

}  // namespace
}  // namespace vurna
