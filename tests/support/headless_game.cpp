/*
 * Wires the game to fakes, or to services from the setup, and drives it by moving the stage's
 * clock and pressing on clips. toLevel() goes through toLevelSelect(), which goes through
 * toTitle() unless the level select already shows. A step that doesn't reach its screen throws.
 */
#include "tests/support/headless_game.h"

#include <stdexcept>

#include "shell/progress.h"

namespace vurna {
namespace {

// The intro and the fade, with time to spare.
constexpr double kTitleByMs = 9000;

// Runs while storage_ is initialised, so the record is there before game_ is constructed. Without
// a level_var, a storage passed in keeps what it held.
Storage& prepared(Storage& storage, std::optional<int> level_var) {
  if (level_var) storage.write(Progress::kRecord, {{Progress::kField, *level_var}});
  return storage;
}

}  // namespace

std::filesystem::path builtMovies() { return VURNA_MOVIES_FOLDER; }

HeadlessGame::HeadlessGame(const HeadlessSetup& setup)
    : storage_(prepared(setup.storage != nullptr ? *setup.storage : memory_, setup.level_var)),
      stage_(setup.audio != nullptr ? *setup.audio : audio_),
      ads_(setup.makeAds ? setup.makeAds(stage_) : std::make_unique<UnsupportedAds>()),
      push_(setup.makePush ? setup.makePush(stage_) : std::make_unique<UnsupportedPush>()),
      game_(stage_, {browser_, log_, storage_, *ads_, *push_}, setup.movies, setup.levelCode) {}

int HeadlessGame::levelsOpen() {
  return Record(storage_, Progress::kRecord).get(Progress::kField).value_or(0);
}

void HeadlessGame::wait(double ms) { stage_.advanceTo(stage_.now() + ms); }

void HeadlessGame::tap(const Clip& clip) {
  const Point middle = clip.bounds().centre();
  stage_.pointer().press(middle);
  stage_.pointer().release(middle);
}

void HeadlessGame::toTitle() {
  // The clock is never turned back: after 9000 ms only the label is checked.
  if (stage_.now() < kTitleByMs) stage_.advanceTo(kTitleByMs);
  if (game_.shell().root().frameLabel() != "play_bg") throw std::runtime_error("no title screen");
}

void HeadlessGame::toLevelSelect() {
  const Clip& shell = game_.shell().root();
  if (shell.frameLabel() != "levs_bg") {
    toTitle();
    tap(shell["playbtn"]);
  }
  // Lets the buttons come to rest.
  wait(1000);
  if (shell.frameLabel() != "levs_bg") throw std::runtime_error("no level select");
}

Reel& HeadlessGame::toLevel(int number) {
  toLevelSelect();
  tap(game_.shell().root()[numbered("lev", number)]);
  wait(0);
  if (Reel* level = game_.level()) return *level;
  // Without any logged error, a level that didn't open is taken for locked.
  throw std::runtime_error(log_.errors.empty() ? "the level is locked" : log_.errors.back());
}

}  // namespace vurna
