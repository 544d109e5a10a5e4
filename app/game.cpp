/*
 * Builds the game out of a shell and its levels. The constructor loads the shell's movie and gives
 * the loader a function that makes its script; that script receives findLevel as its way to get a
 * level. findLevel loads and checks the movie at once, but leaves the level's script to be made
 * later, when a reel asks for it. At that point host() ties the level back to the running shell
 * through callbacks.
 */
#include "app/game.h"

#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "framework/art_check.h"
#include "levels/levels.h"
#include "platform/movie_file.h"

namespace vurna {

std::filesystem::path shellMovieFile(const std::filesystem::path& moviesFolder) {
  return moviesFolder / std::string("shell").append(kMovieExtension);
}

// The test for an empty factory must come before the move from it, so checksLevels_ has to stay
// declared ahead of levelCode_. loader_ stays last, so it is destroyed before the fields its
// script makers use.
Game::Game(Stage& stage, Services services, std::filesystem::path moviesFolder,
           LevelFactory levelCode)
    : services_(services),
      moviesFolder_(std::move(moviesFolder)),
      checksLevels_(!levelCode),
      levelCode_(levelCode ? std::move(levelCode) : makeLevel),
      loader_(stage, AppShell::kLayer) {
  // The lambda keeps this, so a Game must stay where it was built for as long as its loader runs.
  loader_.start({.movie = loadMovie(shellMovieFile(moviesFolder_)),
                 .makeScript = [this](Reel& reel) { return makeShell(reel); }});
}

AppShell& Game::appShell() const { return dynamic_cast<AppShell&>(*shell().script()); }

std::unique_ptr<Script> Game::makeShell(Reel& reel) const {
  return std::make_unique<AppShell>(
      reel, services_, AdUnits{settings::kBannerUnit, settings::kInterstitialUnit},
      PushSettings{settings::kPushAppId, settings::kPushSenderId},
      [this](const std::string& file, int number) { return findLevel(file, number); });
}

// Another level's movie, an older build's or one edited by hand would fail in the middle of play.
Program Game::findLevel(const std::string& file, int number) const {
  std::shared_ptr<const Movie> movie = loadMovie(moviesFolder_ / file);
  if (checksLevels_) {
    const std::vector<std::string> faults = checkArt(levelDesign(number), *movie);
    if (!faults.empty()) {
      // Quotes the first fault and counts the rest: three faults end in ", and 2 more", a single
      // one adds nothing.
      throw MovieError(
          numbered("the movie lacks what level ", number) + " needs: " + faults.front() +
          (faults.size() > 1 ? ", and " + std::to_string(faults.size() - 1) + " more" : ""));
    }
  }
  return {.movie = std::move(movie), .makeScript = [this, number](Reel& reel) {
            return levelCode_(number, reel, host(), services_.browser);
          }};
}

// The callbacks hold references to the shell and the log, so they may be called only while both
// exist.
LevelHost Game::host() const {
  AppShell& app = appShell();
  return {.removefuncc = [&app] { app.removefuncc(); },
          .removefuncc1 = [&app] { app.removefuncc1(); },
          .level_inc_fun = [&app] { app.level_inc_fun(); },
          .addStatus = app.addStatus,
          .dismiss_ad = app.dismiss_ad(),
          .trace = [&log = services_.log](const std::string& line) { log.trace(line); }};
}

}  // namespace vurna
