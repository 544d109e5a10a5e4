// Prints the xdotool commands that win level 1 in a real window of the given width, from its first
// picture on. It finds the places and the pauses by playing the same game with no window.
#include <cmath>
#include <iostream>
#include <string>

#include "tests/player/route.h"

namespace vurna {
namespace {

class Recorder {
 public:
  explicit Recorder(double windowWidth) : scale_(windowWidth / kStageArea.width) {
    player_.beforeInput = [this](Point from, const Clip& target) { record(from, target); };
  }

  void run() {
    const Clip& shell = game_.game().shell().root();
    player_.settle();
    player_.tap(shell["playbtn"]);
    player_.tap(shell["lev1"]);
    follow(route(1), player_);
    player_.tap("levl_slct_btn");
  }

 private:
  void record(Point from, const Clip& target) {
    // The real game needs time to draw and to load, more so on a busy machine.
    const double pause = (game_.stage().now() - lastInput_) / 1000;
    std::cout << "sleep " << pause + (pause > 0.1 ? 0.5 : 0.03) << '\n';
    lastInput_ = game_.stage().now();
    moveTo(from);
    std::cout << "mousedown 1\n";
    moveTo(target.bounds().centre());
    std::cout << "mouseup 1\n";
  }

  void moveTo(Point at) const {
    std::cout << "mousemove --window $1 " << std::lround(at.x * scale_) << ' '
              << std::lround(at.y * scale_) << "\nsleep 0.02\n";
  }

  double scale_;
  HeadlessGame game_;
  Player player_{game_};
  double lastInput_ = 0;
};

}  // namespace
}  // namespace vurna

int main(int argc, char** argv) try {
  if (argc != 2) throw std::invalid_argument("usage: pointer-script WINDOW_WIDTH");
  vurna::Recorder(std::stod(argv[1])).run();
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
