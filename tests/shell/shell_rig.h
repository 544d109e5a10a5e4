// The real shell, with one small fixture in the place of every level.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/headless_game.h"
#include "tests/support/temp_folder.h"

namespace vurna {

inline constexpr double kFrameMs = 1000.0 / kFrameRate;

// What the fixture levels have done.
struct LevelDiary {
  std::vector<int> started;
  int alive = 0;
  int aliveAfterLastCall = 0;
  // Calls of a level's interval and of its handlers on the stage.
  int stirrings = 0;
  std::vector<int> dismissAdOnFocus;
};

class FixtureLevel : public Script {
 public:
  FixtureLevel(int number, Reel& reel, LevelHost host, LevelDiary& diary)
      : host_(std::move(host)), diary_(diary) {
    diary_.started.push_back(number);
    ++diary_.alive;
    reel.playSound("music", 0, Audio::kWithoutEnd);
    reel.setInterval(10, [this] { ++diary_.stirrings; });
    reel.onStageRelease = reel.onFocusLost = [this] { ++diary_.stirrings; };
    reel.onFocusGained = [this] { diary_.dismissAdOnFocus.push_back(host_.dismiss_ad); };
    reel.root().setFrameAction(1, [this, &root = reel.root()] {
      arm(root["leave"], host_.removefuncc);
      arm(root["next"], host_.removefuncc1);
      arm(root["select"], host_.level_inc_fun);
    });
  }
  ~FixtureLevel() override { --diary_.alive; }
  FixtureLevel(const FixtureLevel&) = delete;
  FixtureLevel& operator=(const FixtureLevel&) = delete;

  void bind(Clip& /*clip*/) override {}

 private:
  // As in a real level, the handler goes on using its objects after the call.
  void arm(Clip& button, const Action& road) {
    button.armPress([this, &button, &road] {
      road();
      button.disarm();
      diary_.aliveAfterLastCall = diary_.alive;
    });
  }

  LevelHost host_;
  LevelDiary& diary_;
};

// A base of the rig, so that it outlives the game.
struct FixtureLevels {
  TempFolder movies;
  LevelDiary levels;

  HeadlessSetup install(HeadlessSetup setup) {
    std::filesystem::create_symlink(shellMovieFile(builtMovies()), shellMovieFile(movies.path()));
    for (int number = 1; number <= kLevelCount; ++number) {
      std::filesystem::copy_file(VURNA_FIXTURE_LEVEL, movies.path() / levelFile(number));
    }
    setup.movies = movies.path();
    setup.levelCode = [this](int number, Reel& reel, LevelHost host, Browser& /*browser*/) {
      return std::make_unique<FixtureLevel>(number, reel, std::move(host), levels);
    };
    return setup;
  }
};

class ShellRig : public FixtureLevels, public HeadlessGame {
 public:
  explicit ShellRig(const HeadlessSetup& setup = {}) : HeadlessGame(install(setup)) {}

  Clip& shell() { return game().shell().root(); }
  std::string screen() { return shell().frameLabel(); }
  void tapInLevel(const std::string& button) { tap(game().level()->root()[button]); }

  // Runs one thing at a time; false if the game comes to rest, or a minute passes, first.
  template <typename Condition>
  bool waitUntil(Condition reached) {
    const double limit = stage().now() + 60'000;
    while (!reached()) {
      const auto due = stage().nextDue();
      if (!due || *due > limit) return false;
      stage().advanceTo(*due);
    }
    return true;
  }

  // The level select as a row of buttons: 'o' looks open and is armed, '-' is neither.
  std::string buttons() {
    std::string row;
    for (int number = 1; number <= Progress::kAllWon; ++number) {
      const Clip& button = shell()[numbered("lev", number)];
      const bool looksOpen = button["a"].frameNumber() == 2;
      const bool armed = button.onPress && button.handCursor;
      row += looksOpen != armed ? '?' : "-o"[armed ? 1 : 0];
    }
    return row;
  }
};

inline std::string openUpTo(std::size_t level_var) {
  return std::string(level_var, 'o') + std::string(Progress::kAllWon - level_var, '-');
}

}  // namespace vurna
