/*
 * Moves the root movie from screen to screen by stopping it at a label, whose frame action does
 * that screen's work. The path runs from the intro to "add_call", the title at "play_bg", the
 * level select at "levs_bg" and then "ad_game", above which a level plays. lev_str_ carries the
 * level's number through loading, winning and going on to the next.
 */
#include "shell/app_shell.h"

#include <utility>

#include "platform/movie_file.h"

namespace vurna {

std::string levelFile(int number) {
  return numbered("Vurna Dravelon ", number).append(kMovieExtension);
}

// Levels load one layer above the root's, and so cover it. loadingScreen_ just stores its
// callbacks here; they use loadit_, which is constructed after it.
AppShell::AppShell(Reel& reel, const Services& services, AdUnits adUnits,
                   const PushSettings& pushSettings, LevelLibrary levels)
    : reel_(reel),
      root_(reel.root()),
      browser_(services.browser),
      log_(services.log),
      levels_(std::move(levels)),
      advertising_(services, std::move(adUnits)),
      progress_(reel, services.storage, services.log),
      loadingScreen_(reel, {.remove_level = [this] { remove_level(); },
                            .level_inc_fun1 = [this] { level_inc_fun1(); },
                            .add_another = [this] { add_another(); }}),
      loadit_(reel.stage(), kLayer + 1) {
  bindScreens();
  advertising_.setUp(services.push, pushSettings);
}

void AppShell::bind(Clip& clip) {
  const std::string& className = clip.symbol().className;
  if (className == "_56r5756copy_1") bindIntro(clip);
  if (className == "Symbol1copy5_20") bindTitleFade(clip);
  if (className == "Symbol10_12") loadingScreen_.bind(clip);
}

void AppShell::removefuncc() {
  remove_level();
  root_.stopAt("game");
}

// The level stays loaded for now: the loading screen unloads it at its frame 10.
void AppShell::removefuncc1() { root_["screen_mc"].playFrom(2); }

void AppShell::level_inc_fun() {
  // Unloading leaves lev_str_ alone, so the unlock rule can still read which level was won.
  remove_level();
  lockedFun1();
}

// The root is only ever moved by stopAt, so it stands still from frame 1 on. On "ad_game", where a
// level shows above it, it has nothing to do.
void AppShell::bindScreens() {
  root_.setFrameAction(1, [this] {
    root_.stop();
    addStatus = 1;
  });
  root_.setFrameAction("add_call", [this] {
    advertising_.bottomadshowfun();
    do_default1();
  });
  root_.setFrameAction("play_bg", [this] { showTitle(); });
  root_.setFrameAction("levs_bg", [this] { showLevelSelect(); });
  // A stop on the way: removefuncc() lands here and is sent on to the level select.
  root_.setFrameAction("game", [this] { root_.stopAt("levs_bg"); });
}

void AppShell::bindIntro(Clip& intro) {
  const Action start_load = [&intro] { intro.playFrom(2); };
  intro.setFrameAction(1, [this, &intro, start_load] {
    intro.stop();
    reel_.callLater(500, start_load);
  });
  intro.setFrameAction(166, [this] { advertising_.interstitialshowfun(); });
  intro.setFrameAction(199, [this, &intro] {
    intro.stop();
    root_.stopAt("add_call");
  });
}

void AppShell::bindTitleFade(Clip& fade) {
  fade.setFrameAction(1, [&fade] { fade.stop(); });
  fade.setFrameAction(44, [this] { root_.stopAt("play_bg"); });
  fade.setFrameAction(52, [&fade] { fade.stop(); });
}

void AppShell::do_default1() {
  Clip& fade = root_["btow1"];
  fade.visible = true;
  fade.playFrom(2);
}

void AppShell::showTitle() {
  root_["playbtn"].armPress([this] { playbtnFun(); });
  root_["more_btn"].armPress([this] { moregamesFun(); });
}

void AppShell::playbtnFun() {
  root_["playbtn"].disarm();
  root_.stopAt("levs_bg");
}

void AppShell::moregamesFun() { browser_.open("/category/Escape"); }

void AppShell::showLevelSelect() {
  progress_.load();
  // Buttons of levels already won change at once, and the newest follows 1 ms later in
  // goto_nxt1(), which also arms them all. With level_var at 4, buttons 1 to 3 change now and
  // button 4 after the delay. Once all is won nothing is new, so there is no delay.
  for (int won = 1; won < progress_.level_var(); ++won) levelButton(won)["a"].stopAt(2);
  if (progress_.level_var() == Progress::kAllWon) {
    goto_nxt1();
  } else {
    reel_.callLater(1, [this] { goto_nxt1(); });
  }
}

void AppShell::goto_nxt1() {
  log_.trace("level_var" + std::to_string(progress_.level_var()));
  for (int number = 1; number <= progress_.level_var(); ++number) {
    Clip& button = levelButton(number);
    button["a"].stopAt(2);
    button.armPress([this, number] { select_fun(number); });
  }
}

Clip& AppShell::levelButton(int number) const { return root_[numbered("lev", number)]; }

// The level shows above "ad_game" once its file has loaded. "ad_game" offers no way on without a
// level, so without one the player is taken on to the level select.
void AppShell::select_fun(int number) {
  lev_str_ = number;
  const bool loading = loadLevel();
  root_.stopAt("ad_game");
  if (!loading) root_.stopAt("levs_bg");
}

bool AppShell::loadLevel() {
  // The seal's button is number 10, past the nine levels, so pressing it ends up here and then
  // back at the level select.
  if (lev_str_ > kLevelCount) return false;
  const std::string file = levelFile(lev_str_);
  // The number is copied along with the file name, so that a later change of lev_str_ can't pair
  // this file with another level's code.
  loadit_.load([this, number = lev_str_](const std::string& name) { return levels_(name, number); },
               file,
               [this, file](const std::string& reason) {
                 log_.error("cannot load " + file + ": " + reason);
                 root_.stopAt("levs_bg");
               });
  // Means that loading has started, not that it worked: a later failure goes to the handler above.
  return true;
}

void AppShell::remove_level() { loadit_.unload(); }

void AppShell::level_inc_fun1() { progress_.lockedFun(lev_str_); }

void AppShell::lockedFun1() {
  progress_.lockedFun(lev_str_, [this] { root_.stopAt("levs_bg"); });
}

void AppShell::add_another() {
  log_.trace("lev_str" + std::to_string(lev_str_));
  // The unlock rule has already run with the old number, at the screen's frame 11, so the number
  // may rise now. After level 3 this loads level 4; after level 9 it gives 10, which loadLevel()
  // refuses.
  ++lev_str_;
  if (!loadLevel()) root_.stopAt("levs_bg");
}

}  // namespace vurna
