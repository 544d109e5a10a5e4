// What the game asks of the operating system: its folders, its browser and a place for messages.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services.h"

namespace vurna {

class ConsoleLog : public Log {
 public:
  // Printed by debug builds only.
  void trace(const std::string& line) override;
  void error(const std::string& line) override;
};

class SystemBrowser : public Browser {
 public:
  // With an empty address, the pages are those in `localSite`.
  SystemBrowser(std::string siteAddress, std::filesystem::path localSite, Log& log);

  void open(const std::string& path) override;
  std::string urlOf(const std::string& path) const;

 private:
  std::string siteAddress_;
  std::filesystem::path localSite_;
  Log& log_;
};

std::filesystem::path executableFolder();

// The folder for this user's data by the base-directory rules, in which a value that is empty or
// relative counts as unset; nothing if neither gives an absolute one.
std::optional<std::filesystem::path> dataHome(const char* xdgDataHome, const char* home);

// Where this user's progress is kept. If there is no such place, that is reported and the result
// is a folder in which nothing can be written.
std::filesystem::path userFolder(const std::string& appName, Log& log);

}  // namespace vurna
