#include "tests/player/random_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "tests/player/route.h"
#include "tests/player/soundness.h"

namespace vurna {
namespace {

// Does anything that a hand or a device can, short of leaving the level.
class Monkey {
 public:
  Monkey(Player& player, unsigned seed) : player_(player), random_(seed) {}

  bool oneIn(std::size_t chances) { return below(chances) == 0; }

  void burst() {
    for (std::size_t moves = 1 + below(25); moves > 0; --moves) {
      dawdle();
      move();
    }
    pointer().lose();
    pointer().leave();
    stage().setFocus(true);
  }

 private:
  Stage& stage() { return player_.game().stage(); }
  Pointer& pointer() { return stage().pointer(); }
  // The standard distributions differ between libraries, and a seed must repeat everywhere.
  std::size_t below(std::size_t limit) { return random_() % limit; }

  void dawdle() {
    constexpr std::array kLongestMs{1U, 1U, 40U, 200U, 200U, 600U, 900U, 1700U, 20'000U};
    player_.wait(static_cast<double>(below(kLongestMs.at(below(kLongestMs.size())))));
  }

  void move() {
    switch (below(12)) {
      case 0:
        return tap(anywhere());
      case 1:
      case 2:
      case 3:
        press(onSomething(player_.level().root()["speedControl"]["adObj"]));
        dawdle();
        return pointer().release(oneIn(3) ? anywhere() : inTheView());
      case 4:
        return tap(onSomething(player_.level().root()["speedControl"]));
      case 5:
        press(onSomething(player_.level().root()));
        return pointer().move(anywhere());
      case 6:
        return oneIn(2) ? pointer().lose() : stage().setFocus(oneIn(2));
      default:
        return tap(onSomething(player_.level().root()));
    }
  }

  void press(Point at) {
    const Clip* target = pointer().targetAt(at);
    if (player_.hasWon() || (target != nullptr && target->name == "unload_btn")) return;
    pointer().press(at);
  }

  void tap(Point at) {
    press(at);
    pointer().release(at);
  }

  Point anywhere() {
    return {static_cast<double>(below(840)) - 20, static_cast<double>(below(520)) - 20};
  }

  Point inTheView() {
    return {static_cast<double>(236 + below(400)), static_cast<double>(100 + below(280))};
  }

  // The middle of one of the armed clips inside, by preference one that nothing covers.
  Point onSomething(const Clip& within) {
    std::vector<const Clip*> armed;
    collectArmed(within, armed);
    if (!oneIn(5)) {
      std::erase_if(armed, [this](const Clip* clip) {
        return pointer().targetAt(clip->bounds().centre()) != clip;
      });
    }
    return armed.empty() ? anywhere() : armed[below(armed.size())]->bounds().centre();
  }

  Player& player_;
  std::mt19937 random_;
};

struct Interruption {};

// Takes the step, unless the monkey breaks in right after one of its taps or drops.
bool takeUndisturbed(const Step& step, Player& player, Monkey& monkey) {
  bool undisturbed = true;
  player.afterInput = [&] {
    if (monkey.oneIn(player.has(step.done) ? 3 : 12)) throw Interruption{};
  };
  try {
    take(step, player);
  } catch (const Interruption&) {
    undisturbed = false;
  }
  player.afterInput = nullptr;
  return undisturbed;
}

void play(int level, unsigned seed) {
  HeadlessGame game(level);
  game.toLevel(level);
  Player player(game);
  Monkey monkey(player, seed);
  player.settle();
  for (const Step& step : route(level)) {
    if (takeUndisturbed(step, player, monkey) && !monkey.oneIn(6)) continue;
    monkey.burst();
    player.settle();
    if (player.hasWon()) break;
    if (const auto flaw = findFlaw(player.level())) throw Stuck("at " + step.what + ": " + *flaw);
    take(step, player);
  }
  // Someone quick can leave the scene just as its exit starts; it starts again on their return.
  for (const Scene& scene : player.level().design.scenes) player.go(scene.label);
  if (!player.hasWon()) throw Stuck("the route is done and the level is not won");
}

}  // namespace

void randomPlay(int level, unsigned seed) {
  try {
    play(level, seed);
  } catch (const std::exception& error) {
    throw Stuck(numbered("level ", level) + ", seed " + std::to_string(seed) + ": " + error.what());
  }
}

}  // namespace vurna
