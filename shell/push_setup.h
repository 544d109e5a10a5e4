// Registers the device for push notifications. Whatever arrives is only logged.
#pragma once

#include "platform/push.h"
#include "shell/services.h"
#include "shell/shell_log.h"

namespace vurna {

void initPush(Push& push, const PushSettings& settings, ShellLog log);

}  // namespace vurna
