/*
 * Passes the shell's requests on to the ad network and logs what comes back. setUp comes first: it
 * initializes the network with the banner's unit and then hooks up the events, while the
 * interstitial's unit goes along with each request. The one piece of state that events change here
 * is dismiss_ad, which the app shell lets a level read.
 */
#include "shell/advertising.h"

#include <string>
#include <utility>

#include "shell/push_setup.h"

namespace vurna {

Advertising::Advertising(const Services& services, AdUnits units)
    : ads_(services.ads), units_(std::move(units)), log_(services.log) {}

void Advertising::setUp(Push& push, const PushSettings& pushSettings) {
  if (!ads_.supported()) {
    log_("Ads are not supported on this device.");
    return;
  }
  log_("Initializing ads...");
  // If push can't be set up, initPush logs the reason and returns, so the ads are still
  // initialized.
  initPush(push, pushSettings, log_);
  ads_.init(units_.BannerAD);
  log_(ads_.version() + " Initialized!");
  ads_.listen(adEvents());
}

void Advertising::bottomadshowfun() {
  refreshAd();
  showAdBottomCenter();
}

void Advertising::interstitialshowfun() { showInterstitialAd(); }

// The handlers hold a bare this, so this object has to stay in place for as long as events can
// arrive.
AdEvents Advertising::adEvents() {
  return {
      .onFailedReceiveAd =
          [this](const std::string& reason) {
            log_("ERROR receiving ad, reason: '" + reason + "'");
          },
      .onReceiveAd =
          [this](bool interstitial, const std::string& dimensions) {
            log_(std::string("Received ad:") + (interstitial ? "true" : "false") + ":" +
                 dimensions);
          },
      .onScreenPresented = [this] { onScreenPresented(); },
      .onScreenDismissed = [this] { onScreenDismissed(); },
      .onLeaveApplication = [this] { log_("Leave Application."); },
      .onRewardedVideoClosed = [this] { log_("Rewarded video closed."); },
      .onRewardedVideoOpened = [this] { log_("Rewarded video opened."); },
      .onRewardedVideoStarted = [this] { log_("Rewarded video started."); },
      .onRewardedVideoRewarded =
          [this](int amount, const std::string& type) {
            log_("Reward amount " + std::to_string(amount) + " won for type " + type);
          },
  };
}

void Advertising::onScreenPresented() {
  // A level may look at this flag at any time, so it goes back to 0 here and doesn't keep the 1 of
  // an earlier ad.
  dismiss_ad = 0;
  log_("Screen Presented.");
}

void Advertising::onScreenDismissed() {
  dismiss_ad = 1;
  log_("Screen Dismissed.");
}

void Advertising::refreshAd() {
  log_("Refreshing banner ad.");
  ads_.refreshAd();
}

void Advertising::showAdBottomCenter() {
  log_("->display ad bottom center...");
  ads_.showAd(AdType::SmartBanner, HorizontalAlign::Centre, VerticalAlign::Bottom);
  log_("Requested show ad bottom center.");
}

void Advertising::showInterstitialAd() {
  log_("Loading interstitial..");
  // An AdError ends here as a log line, so the intro, which asks for the interstitial, plays on
  // without one.
  try {
    ads_.loadInterstitial(units_.interstitailAD, /*showWhenLoaded=*/true);
    log_("Waiting for interstitial to auto-show.");
  } catch (const AdError&) {
    log_("Can't load right now- did you wait for the old interstitial to finish?");
  }
}

}  // namespace vurna
