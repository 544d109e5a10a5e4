// Keeps each record as a JSON file, which a kill at any moment leaves either old or new, and which
// is always replaced whole, never written through a link.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "platform/services.h"
#include "platform/storage.h"

namespace vurna {

// Failures go to the log, never to the caller: the game is worth playing without its record.
class FileStorage : public Storage {
 public:
  FileStorage(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

  // A file that can't be read is renamed, so that the next write doesn't destroy it.
  Fields read(const std::string& name) override;
  void write(const std::string& name, const Fields& fields) override;

 private:
  std::filesystem::path fileOf(const std::string& name) const;
  void setAside(const std::filesystem::path& file, const std::string& reason);

  std::filesystem::path folder_;
  Log& log_;
};

}  // namespace vurna
