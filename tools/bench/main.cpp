// Plays the whole game through the real window and speakers, and prints one figure to a line.
// Its argument is the time at which it was started, in milliseconds since the epoch.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/speakers.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"
#include "tests/player/whole_game.h"

namespace vurna {
namespace {

double nowMs() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

void report(const std::string& name, double value) {
  std::cout << name << ' ' << std::fixed << std::setprecision(1) << value << std::endl;
}

// A line of the kernel's account of this process, such as "VmRSS:".
double megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

class Bench {
 public:
  explicit Bench(double startedAt) {
    draw();
    report("start_ms", nowMs() - startedAt);
    speakers_.open();
  }

  void playThrough() {
    std::vector<double> frames;
    double worstInLevel = 0;
    double mark = nowMs();
    int framesOfLevel = 0;
    // As a person's, so that a press has the time it has in play to get its view ready: its frames
    // take a display's time each, although only their work counts.
    player_.holdMs = kHoldMs;
    bool holding = false;
    player_.onFrame = [&] {
      const bool drawn = draw();
      if (const auto foreseen = game_.stage().takeForeseen(); !foreseen.empty())
        window_.foresee(foreseen);
      window_.prepare();
      const double work = nowMs() - mark;
      // A level's first frames are its load, which has a figure of its own.
      framesOfLevel = game_.game().level() != nullptr ? framesOfLevel + 1 : 0;
      if (drawn) frames.push_back(work);
      if (framesOfLevel > kLoadFrames) worstInLevel = std::max(worstInLevel, work);
      if (holding) {
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(kDisplayFrameMs - work));
      }
      mark = nowMs();
    };
    // The player's own thinking before it acts, such as its search for the fewest swaps of a coin
    // board, is not the game's work.
    player_.beforeInput = [&](Point, const Clip&) {
      holding = true;
      mark = nowMs();
    };
    player_.afterInput = [&] { holding = false; };
    playWholeGame(player_);
    player_.onFrame = nullptr;
    player_.beforeInput = nullptr;
    player_.afterInput = nullptr;
    player_.holdMs = 0;

    std::ranges::sort(frames);
    const double median = frames[frames.size() / 2];
    report("frame_p50_ms", median);
    report("frame_p99_ms", frames[frames.size() * 99 / 100]);
    report("frame_max_ms", worstInLevel);
    // The worst frame against the usual one, which is what a player feels as a hitch, however fast
    // or busy the machine.
    report("frame_max_over_p50", worstInLevel / median);
    report("peak_mb", megabytes("VmHWM:"));
  }

  void loadAndUnload() {
    constexpr int kWarmUp = 2 * kLevels;
    double worst = 0;
    double before = 0;
    for (int load = 0; load < kWarmUp + 100; ++load) {
      if (load == kWarmUp) before = megabytes("VmRSS:");
      worst = std::max(worst, visit(load % kLevels + 1));
    }
    report("level_load_ms", worst);
    report("growth_over_100_loads_mb", megabytes("VmRSS:") - before);
  }

 private:
  // A level starts on its second movie frame, which is at most this many display frames away.
  static constexpr int kLoadFrames = 3;
  // A mouse button or a finger is held down about this long in a click or a tap.
  static constexpr double kHoldMs = 100;
  static constexpr double kDisplayFrameMs = 1000.0 / 60;

  bool draw() {
    DisplayList list = displayList(game_.stage());
    if (list == shown_) return false;
    window_.draw(list);
    shown_ = std::move(list);
    return true;
  }

  // Returns the time from the button to the first scene. The wait for the level's next movie frame
  // runs side by side with the load, so the longer of the two counts.
  double visit(int level) {
    const double pressed = nowMs();
    const double pressedOnStage = game_.stage().now();
    game_.tap(game_.game().shell().root()[numbered("lev", level)]);
    game_.wait(0);
    const double loaded = nowMs();
    while (player_.level().root().frameLabel() != "page1") game_.wait(1);
    const double waited = game_.stage().now() - pressedOnStage;
    game_.wait(1000.0 / kFrameRate);
    draw();
    const double took = std::max(loaded - pressed, waited) + nowMs() - loaded;

    player_.settle();
    player_.tap("unload_btn");
    draw();
    return took;
  }

  ConsoleLog log_;
  Speakers speakers_{log_};
  HeadlessGame game_{HeadlessSetup{.audio = &speakers_}};
  Player player_{game_};
  Window window_{"Benchmark", Window::Sync::Never};
  DisplayList shown_{DrawOp{}};
};

void reportReplay() {
  const double start = nowMs();
  HeadlessGame game;
  Player player(game);
  playWholeGame(player);
  report("replay_s", (nowMs() - start) / 1000);
}

void reportMovies() {
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(builtMovies()))
    bytes += file.file_size();
  report("movies_mb", static_cast<double>(bytes) / (1024 * 1024));
}

}  // namespace
}  // namespace vurna

int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("start it with scripts/bench");
  vurna::Bench bench(std::stod(argv[1]));
  bench.playThrough();
  bench.loadAndUnload();
  vurna::reportReplay();
  vurna::reportMovies();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
