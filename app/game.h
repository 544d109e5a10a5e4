// The whole game on a stage: the one place where the shell and the levels meet.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "framework/level_host.h"
#include "platform/loader.h"
#include "platform/stage.h"
#include "shell/app_shell.h"
#include "shell/services.h"

namespace vurna {

using LevelFactory = std::function<std::unique_ptr<Script>(int number, Reel&, LevelHost, Browser&)>;

std::filesystem::path shellMovieFile(const std::filesystem::path& moviesFolder);

class Game {
 public:
  // Starts the intro. Throws MovieError if the shell's movie can't be loaded. Given a factory, the
  // levels run its code in place of their own, and their movies are not held against their design
  // sheets.
  Game(Stage& stage, Services services, std::filesystem::path moviesFolder,
       LevelFactory levelCode = {});

  Reel& shell() const { return *loader_.reel(); }
  // Null while no level is loaded.
  Reel* level() const { return appShell().level(); }

 private:
  AppShell& appShell() const;
  std::unique_ptr<Script> makeShell(Reel& reel) const;
  Program findLevel(const std::string& file, int number) const;
  LevelHost host() const;

  Services services_;
  std::filesystem::path moviesFolder_;
  bool checksLevels_;
  LevelFactory levelCode_;
  Loader loader_;
};

}  // namespace vurna
