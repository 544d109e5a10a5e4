// The player's progress: one stored number, and the rule by which a won level raises it.
#pragma once

#include <optional>

#include "platform/reel.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace vurna {

inline constexpr int kLevelCount = 9;

class Progress {
 public:
  static constexpr const char* kRecord = "adFreeVurna";
  static constexpr const char* kField = "level_var";
  // Every level is won. The level select has a button for this too: the seal.
  static constexpr int kAllWon = kLevelCount + 1;

  Progress(Reel& reel, Storage& storage, Log& log) : reel_(reel), storage_(storage), log_(log) {}

  // How many level buttons are open, from 1 to kAllWon.
  int level_var() const { return level_var_; }

  // Takes level_var from the record, which a first run creates.
  void load();
  // The unlock rule: winning the highest open level opens the next. `then` follows the write.
  void lockedFun(int levelWon, const Action& then = {});

 private:
  Record& sharedObj();
  int stored();
  // Writes level_var to the record and flushes it.
  void funcc();

  Reel& reel_;
  Storage& storage_;
  Log& log_;
  std::optional<Record> sharedObj_;
  int level_var_ = 1;
};

}  // namespace vurna
