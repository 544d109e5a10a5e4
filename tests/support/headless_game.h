// The whole game with no window, on a clock that the caller advances.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/game.h"
#include "platform/stage.h"
#include "tests/support/fakes.h"

namespace vurna {

// Where the build puts the game's movies.
std::filesystem::path builtMovies();

// Whatever is left out is as on a first run of the desktop build.
struct HeadlessSetup {
  std::optional<int> level_var;
  std::filesystem::path movies = builtMovies();
  LevelFactory levelCode;
  // In place of the storage in memory.
  Storage* storage = nullptr;
  // In place of the fake.
  Audio* audio = nullptr;
  std::function<std::unique_ptr<Ads>(Stage&)> makeAds;
  std::function<std::unique_ptr<Push>(Stage&)> makePush;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessSetup& setup = {});
  explicit HeadlessGame(int level_var) : HeadlessGame(HeadlessSetup{.level_var = level_var}) {}

  Stage& stage() { return stage_; }
  Game& game() { return game_; }
  FakeAudio& audio() { return audio_; }
  FakeBrowser& browser() { return browser_; }
  FakeLog& log() { return log_; }
  MemoryStorage& storage() { return memory_; }
  Ads& ads() { return *ads_; }

  // What the next run would find in the record; 0 if there is none.
  int levelsOpen();

  void wait(double ms);
  // Presses and releases the pointer in the middle of the clip.
  void tap(const Clip& clip);

  // Each goes on from where the last left off, and throws if the shell doesn't get there.
  void toTitle();
  void toLevelSelect();
  // From the start or from the level select. The level is then on its first frame.
  Reel& toLevel(int number);

 private:
  FakeAudio audio_;
  FakeBrowser browser_;
  FakeLog log_;
  MemoryStorage memory_;
  Storage& storage_;
  Stage stage_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Push> push_;
  Game game_;
};

}  // namespace vurna
