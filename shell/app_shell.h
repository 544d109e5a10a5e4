// The code of the app's root movie: intro, title, level select, and the hosting of one level.
#pragma once

#include <functional>
#include <string>

#include "platform/loader.h"
#include "platform/reel.h"
#include "shell/advertising.h"
#include "shell/loading_screen.h"
#include "shell/progress.h"
#include "shell/services.h"

namespace vurna {

// The name of a level's movie among the app's files.
std::string levelFile(int number);

// Finds a level's movie and code. Throws an exception that gives the reason if it can't.
using LevelLibrary = std::function<Program(const std::string& file, int number)>;

class AppShell : public Script {
 public:
  static constexpr int kLayer = 0;

  AppShell(Reel& reel, const Services& services, AdUnits adUnits, const PushSettings& pushSettings,
           LevelLibrary levels);

  void bind(Clip& clip) override;
  // Null while no level is loaded.
  Reel* level() const { return loadit_.reel(); }

  // The rest is all that a level may use.

  // Leave the level, with no progress.
  void removefuncc();
  // The level is won: on to the next, by way of the loading screen.
  void removefuncc1();
  // The level is won: back to the level select.
  void level_inc_fun();
  // 1 while the app has the focus, as far as the level has told.
  int addStatus = 0;
  const int& dismiss_ad() const { return advertising_.dismiss_ad; }

 private:
  void bindScreens();
  void bindIntro(Clip& intro);
  void bindTitleFade(Clip& fade);

  // Starts the fade into the title.
  void do_default1();
  void showTitle();
  void playbtnFun();
  void moregamesFun();

  void showLevelSelect();
  // Unlocks and arms the buttons of the open levels.
  void goto_nxt1();
  Clip& levelButton(int number) const;
  void select_fun(int number);

  // Starts loading level lev_str_. False, and nothing starts, if there is no such level.
  bool loadLevel();
  void remove_level();
  // The unlock rule on the road to the next level.
  void level_inc_fun1();
  // The unlock rule on the road to the level select, where it ends.
  void lockedFun1();
  // Loads the level after the one just won.
  void add_another();

  Reel& reel_;
  Clip& root_;
  Browser& browser_;
  Log& log_;
  LevelLibrary levels_;
  Advertising advertising_;
  Progress progress_;
  LoadingScreen loadingScreen_;
  Loader loadit_;
  // The number of the level being played.
  int lev_str_ = 0;
};

}  // namespace vurna
