// The shell's dealings with the ad network: one banner and one interstitial in a run.
#pragma once

#include "platform/ads.h"
#include "shell/services.h"
#include "shell/shell_log.h"

namespace vurna {

class Advertising {
 public:
  Advertising(const Services& services, AdUnits units);
  Advertising(const Advertising&) = delete;
  Advertising& operator=(const Advertising&) = delete;

  // Sets up push and then ads; neither on a device without ads.
  void setUp(Push& push, const PushSettings& pushSettings);

  // 1 once an ad screen has been dismissed, until the next is presented.
  int dismiss_ad = 0;

  // Shows the banner, for the rest of the run.
  void bottomadshowfun();
  // Asks for an interstitial, which shows itself whenever it arrives.
  void interstitialshowfun();

 private:
  AdEvents adEvents();
  void onScreenPresented();
  void onScreenDismissed();
  void refreshAd();
  void showAdBottomCenter();
  void showInterstitialAd();

  Ads& ads_;
  AdUnits units_;
  ShellLog log_;
};

}  // namespace vurna
