// Local stand-ins for an ad network and a push service. They reach no network: the ads are the
// game's own art, and the events are raised on the stage's clock.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads.h"
#include "platform/loader.h"
#include "platform/push.h"
#include "platform/stage.h"

namespace vurna {

class AdStandIn : public Ads {
 public:
  // `art` has the library classes ad_banner and ad_interstitial, the latter with a child close_mc.
  AdStandIn(Stage& stage, std::shared_ptr<const Movie> art);
  ~AdStandIn() override;
  AdStandIn(const AdStandIn&) = delete;
  AdStandIn& operator=(const AdStandIn&) = delete;

  bool supported() const override { return true; }
  void init(const std::string& bannerUnit) override;
  std::string version() const override { return "Ad stand-in 1.0"; }
  void listen(AdEvents events) override;
  void refreshAd() override;
  void showAd(AdType type, HorizontalAlign horizontal, VerticalAlign vertical) override;
  void loadInterstitial(const std::string& unit, bool showWhenLoaded) override;
  std::optional<DisplayList> banner() const override { return banner_; }

 private:
  void receiveBanner();
  void receiveInterstitial(bool show);
  void dismissInterstitial();

  Stage& stage_;
  std::shared_ptr<const Movie> art_;
  Loader interstitial_;
  AdEvents events_;
  std::optional<DisplayList> banner_;
  bool initialised_ = false;
  // From an interstitial's request until it is dismissed.
  bool busy_ = false;
};

class PushStandIn : public Push {
 public:
  explicit PushStandIn(Stage& stage) : stage_(stage) {}
  ~PushStandIn() override;
  PushStandIn(const PushStandIn&) = delete;
  PushStandIn& operator=(const PushStandIn&) = delete;

  bool supported() const override { return true; }
  bool notificationsAvailable() const override { return true; }
  void init(const std::string& appId, const std::string& senderId, bool registerDevice) override;
  void listen(PushEvents events) override;

 private:
  Stage& stage_;
  PushEvents events_;
};

}  // namespace vurna
