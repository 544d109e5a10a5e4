// What the shell is given: the device's services and the settings of the build.
#pragma once

#include <string>

#include "platform/ads.h"
#include "platform/push.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace vurna {

struct Services {
  Browser& browser;
  Log& log;
  Storage& storage;
  Ads& ads;
  Push& push;
};

struct AdUnits {
  std::string BannerAD;
  std::string interstitailAD;
};

struct PushSettings {
  std::string PUSH_APP_ID;
  std::string PUSH_SENDER_ID;
};

}  // namespace vurna
