#include "platform/ad_stand_in.h"

#include <utility>

namespace vurna {
namespace {

// Above the shell and the level.
constexpr int kInterstitialLayer = 2;
// A network takes a while to answer, and the game must not count on it being quick.
constexpr double kAnswerMs = 1000;

template <typename Handler, typename... Arguments>
void notify(const Handler& handler, const Arguments&... arguments) {
  if (handler) handler(arguments...);
}

std::string dimensions(const Rect& area) {
  return std::to_string(static_cast<int>(area.width)) + "x" +
         std::to_string(static_cast<int>(area.height));
}

}  // namespace

AdStandIn::AdStandIn(Stage& stage, std::shared_ptr<const Movie> art)
    : stage_(stage), art_(std::move(art)), interstitial_(stage, kInterstitialLayer) {}

AdStandIn::~AdStandIn() { stage_.scheduler().cancelAll(this); }

void AdStandIn::init(const std::string& /*bannerUnit*/) { initialised_ = true; }

void AdStandIn::listen(AdEvents events) { events_ = std::move(events); }

// There is only the one banner, so a fresh one is the same.
void AdStandIn::refreshAd() {}

void AdStandIn::showAd(AdType /*type*/, HorizontalAlign /*horizontal*/,
                       VerticalAlign /*vertical*/) {
  if (initialised_) stage_.scheduler().callLater(this, 0, [this] { receiveBanner(); });
}

void AdStandIn::loadInterstitial(const std::string& /*unit*/, bool showWhenLoaded) {
  if (!initialised_) throw AdError("ads have not been initialised");
  if (std::exchange(busy_, true)) throw AdError("the last interstitial has not finished");
  stage_.scheduler().callLater(this, kAnswerMs,
                               [this, showWhenLoaded] { receiveInterstitial(showWhenLoaded); });
}

void AdStandIn::receiveBanner() {
  // The banner lies outside the game's stage, so it is posed on one of its own.
  Stage easel(stage_.audio());
  Loader loader(easel, 0);
  loader.start({.movie = art_, .rootClass = "ad_banner"});
  banner_ = displayList(easel);
  notify(events_.onReceiveAd, false, dimensions(kBannerArea));
}

void AdStandIn::receiveInterstitial(bool show) {
  notify(events_.onReceiveAd, true, dimensions(kStageArea));
  busy_ = show;
  if (!show) return;

  interstitial_.start({.movie = art_, .rootClass = "ad_interstitial"});
  Clip& screen = interstitial_.reel()->root();
  // Keeps presses from the game beneath.
  screen.onPress = [] {};
  screen["close_mc"].armClick([this] { dismissInterstitial(); });
  notify(events_.onScreenPresented);
}

void AdStandIn::dismissInterstitial() {
  interstitial_.unload();
  busy_ = false;
  notify(events_.onScreenDismissed);
}

PushStandIn::~PushStandIn() { stage_.scheduler().cancelAll(this); }

void PushStandIn::init(const std::string& appId, const std::string& /*senderId*/,
                       bool registerDevice) {
  if (!registerDevice) return;
  stage_.scheduler().callLater(this, kAnswerMs, [this, token = "stand-in:" + appId] {
    notify(events_.onTokenRegistered, token);
  });
}

void PushStandIn::listen(PushEvents events) { events_ = std::move(events); }

}  // namespace vurna
