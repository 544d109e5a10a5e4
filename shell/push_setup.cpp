/*
 * Checks in turn that the device supports push, that notifications are available and that the
 * settings will do, then initializes push and listens for its events. The first check that fails
 * logs its reason and ends the setup.
 */
#include "shell/push_setup.h"

#include <string>

namespace vurna {
namespace {

bool validateConstants(const PushSettings& settings, ShellLog log) {
  if (settings.PUSH_APP_ID == "put your id here") {
    log("The push application identifier has not been set.");
    return false;
  }
  // Unlike a missing app id, this doesn't stop the setup, since it concerns Android alone.
  if (settings.PUSH_SENDER_ID == "put your project number here") {
    log("Warning: push will not work on Android until the project number is set.");
  }
  return true;
}

PushEvents pushEvents(ShellLog log) {
  // Serves two events, so their log lines look the same: type "a", payload "b", badge 3 and title
  // "c" give "a=b,3,c".
  const auto onNotification = [log](const Notification& notification) {
    log(notification.type + "=" + notification.rawPayload + "," +
        std::to_string(notification.badgeValue) + "," + notification.title);
  };
  // Each handler keeps its own copy of log, because it is called after this function's parameter
  // is gone.
  return {
      .onAlertDismissed = [log](const std::string& alert) { log("dismissed alert " + alert); },
      .onForegroundNotification = onNotification,
      .onResumedFromNotification = onNotification,
      // The token lets anyone address this device, so it stays out of the log.
      .onTokenRegistered = [log](const std::string& /*token*/) { log("token registered:"); },
      .onRegFailed =
          [log](int errorId, const std::string& message) {
            log("reg failed: " + std::to_string(errorId) + "=" + message);
          },
  };
}

void setupPushService(Push& push, const PushSettings& settings, ShellLog log) {
  log("Initializing push...");
  push.init(settings.PUSH_APP_ID, settings.PUSH_SENDER_ID, /*registerDevice=*/true);
  log("Push initialized.");
  push.listen(pushEvents(log));
}

}  // namespace

void initPush(Push& push, const PushSettings& settings, ShellLog log) {
  if (!push.supported()) {
    log("Push is not supported on this device: it needs Android or iOS.");
  } else if (!push.notificationsAvailable()) {
    log("Notifications are not available!");
  } else if (validateConstants(settings, log)) {
    setupPushService(push, settings, log);
  }
}

}  // namespace vurna
