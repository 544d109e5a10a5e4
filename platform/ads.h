// An advertisement network: one banner, and interstitials that cover the screen.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/display_list.h"
#include "platform/geometry.h"
#include "platform/scheduler.h"

namespace vurna {

inline constexpr Rect kBannerArea{0, 0, 800, 50};

// A smart banner is as wide as the screen.
enum class AdType { SmartBanner };
enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Bottom };

// They arrive between turns of the stage, never inside a call to Ads. Any may be empty.
struct AdEvents {
  std::function<void(const std::string& reason)> onFailedReceiveAd;
  std::function<void(bool interstitial, const std::string& dimensions)> onReceiveAd;
  Action onScreenPresented;
  Action onScreenDismissed;
  Action onLeaveApplication;
  Action onRewardedVideoClosed;
  Action onRewardedVideoOpened;
  Action onRewardedVideoStarted;
  std::function<void(int amount, const std::string& type)> onRewardedVideoRewarded;
};

class AdError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every operation may be called even where ads are not supported or were never initialised.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual bool supported() const = 0;
  virtual void init(const std::string& bannerUnit) = 0;
  virtual std::string version() const = 0;
  virtual void listen(AdEvents events) = 0;

  virtual void refreshAd() = 0;
  virtual void showAd(AdType type, HorizontalAlign horizontal, VerticalAlign vertical) = 0;
  // Throws AdError if the request is refused.
  virtual void loadInterstitial(const std::string& unit, bool showWhenLoaded) = 0;

  // The banner that is showing, within kBannerArea, for the window to draw beneath the stage.
  virtual std::optional<DisplayList> banner() const = 0;
};

class UnsupportedAds : public Ads {
 public:
  bool supported() const override { return false; }
  void init(const std::string& /*bannerUnit*/) override {}
  std::string version() const override { return {}; }
  void listen(AdEvents /*events*/) override {}
  void refreshAd() override {}
  void showAd(AdType /*type*/, HorizontalAlign /*horizontal*/,
              VerticalAlign /*vertical*/) override {}
  void loadInterstitial(const std::string& /*unit*/, bool /*showWhenLoaded*/) override {}
  std::optional<DisplayList> banner() const override { return std::nullopt; }
};

}  // namespace vurna
