// A push-notification service.
#pragma once

#include <functional>
#include <string>

namespace vurna {

struct Notification {
  // The service's name for the event that brought it.
  std::string type;
  std::string rawPayload;
  int badgeValue = 0;
  std::string title;
};

// They arrive between turns of the stage, never inside a call to Push. Any may be empty.
struct PushEvents {
  std::function<void(const std::string& alert)> onAlertDismissed;
  std::function<void(const Notification&)> onForegroundNotification;
  std::function<void(const Notification&)> onResumedFromNotification;
  std::function<void(const std::string& token)> onTokenRegistered;
  std::function<void(int errorId, const std::string& message)> onRegFailed;
};

class Push {
 public:
  virtual ~Push() = default;

  virtual bool supported() const = 0;
  virtual bool notificationsAvailable() const = 0;
  virtual void init(const std::string& appId, const std::string& senderId, bool registerDevice) = 0;
  virtual void listen(PushEvents events) = 0;
};

class UnsupportedPush : public Push {
 public:
  bool supported() const override { return false; }
  bool notificationsAvailable() const override { return false; }
  void init(const std::string& /*appId*/, const std::string& /*senderId*/,
            bool /*registerDevice*/) override {}
  void listen(PushEvents /*events*/) override {}
};

}  // namespace vurna
