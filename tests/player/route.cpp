/*
 * Builds steps and carries them out. look, dial, pick, press and use just store what to do in a
 * closure; nothing touches the stage until take goes to the step's place, runs the closure and
 * checks that the step's flag is set. follow does this for a whole route in order.
 */
#include "tests/player/route.h"

#include <utility>

namespace vurna {
namespace {

constexpr int kMostSymbols = 10;

// Stops early if the lock opens, since its wheels may then be gone.
void turnTo(Player& player, const std::string& wheel, int frame, Flag opens) {
  // The flag is tested first, because see throws if the wheel has gone. Ten taps are allowed: from
  // frame 3 of a ten-frame wheel, frame 2 comes after nine.
  for (int taps = 0; !player.has(opens) && player.see(wheel).frameNumber() != frame; ++taps) {
    if (taps == kMostSymbols) throw Stuck(wheel + numbered(" never shows frame ", frame));
    player.tap(wheel);
  }
}

}  // namespace

void take(const Step& step, Player& player) {
  if (player.has(step.done) || (step.needlessOnce && player.has(*step.needlessOnce))) return;
  try {
    player.go(step.place);
    // A step that only looks ends here, without the check of its flag, which a later step sets.
    if (!step.act) return;
    step.act(player);
    if (!player.has(step.done)) throw Stuck("it had no effect");
  } catch (const Stuck& stuck) {
    // Adds the step's name to failures on the way to the place as well as in the act.
    throw Stuck(step.what + ": " + stuck.what());
  }
}

void follow(const Route& route, Player& player) {
  player.settle();
  for (const Step& step : route) take(step, player);
}

Step look(int view, Flag until) { return {numbered("look at view ", view), view, until, {}}; }

Step dial(int view, PuzzleArray code, Flag opens, std::string wheels) {
  return {numbered("dial the lock in view ", view), view, opens,
          [code = std::move(code), opens, wheels = std::move(wheels)](Player& player) {
            // Wheels and code both count from 1.
            for (int k = 1; k <= code.size(); ++k)
              turnTo(player, numbered(wheels, k), code[k], opens);
            if (player.has(opens)) return;
            // A lock checks only on a press, so a code that was there already goes once round.
            player.tap(numbered(wheels, 1));
            turnTo(player, numbered(wheels, 1), code[1], opens);
          }};
}

Step pick(Place place, int piece) {
  return {numbered("pick piece", piece), std::move(place), pieceTaken(piece),
          [piece](Player& player) { player.tap(numbered("obj", piece)); }};
}

Step press(Place place, int button, Flag sets) {
  return {numbered("press cc", button), std::move(place), sets,
          [button](Player& player) { player.tap(numbered("cc", button)); }};
}

Step use(int view, int piece, const std::string& target, Flag sets) {
  // The target is looked up when the step runs, since its view is not open while the route is
  // being built.
  return {numbered("use piece", piece) + " on " + target, view, sets,
          [piece, target](Player& player) { player.drag(piece, player.see(target)); }};
}

}  // namespace vurna
