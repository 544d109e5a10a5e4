/*
 * Holds the number of open levels in level_var_ and in a stored record; a win raises the first at
 * once, and funcc() then copies it to the second.
 */
#include "shell/progress.h"

#include <algorithm>
#include <string>

namespace vurna {

void Progress::load() {
  if (!sharedObj().get(kField)) {
    sharedObj().set(kField, 1);
    sharedObj().flush();
  }
  level_var_ = stored();
  log_.trace("Af SHRED.....:::" + std::to_string(level_var_));
}

void Progress::lockedFun(int levelWon, const Action& then) {
  const int before = stored();
  log_.trace("sharee::" + std::to_string(before) + " " + std::to_string(levelWon));
  // With 3 stored, winning level 3 opens 4, and winning level 2 again changes nothing.
  if (before < kAllWon && levelWon >= before) level_var_ = before + 1;
  log_.trace("level_var" + std::to_string(level_var_));

  const Action write = [this, then] {
    funcc();
    if (then) then();
  };
  // True when level 9 is won with 9 stored: the write and `then` run before this returns, not 1 ms
  // later.
  if (level_var_ == kAllWon && levelWon == before) {
    write();
  } else {
    reel_.callLater(1, write);
  }
}

// Opened only once, so that this run keeps its progress even if the device can't store it.
Record& Progress::sharedObj() {
  return sharedObj_ ? *sharedObj_ : sharedObj_.emplace(storage_, kRecord);
}

int Progress::stored() { return std::clamp(sharedObj().get(kField).value_or(1), 1, kAllWon); }

void Progress::funcc() {
  log_.trace("Af...:::" + std::to_string(level_var_));
  sharedObj().set(kField, level_var_);
  sharedObj().flush();
}

}  // namespace vurna
