// The form of the debug lines about ads and push.
#pragma once

#include <string>

#include "platform/services.h"

namespace vurna {

class ShellLog {
 public:
  explicit ShellLog(Log& log) : log_(log) {}
  void operator()(const std::string& text) const { log_.trace("[AppShell] " + text); }

 private:
  Log& log_;
};

}  // namespace vurna
