// The way through a level, as a list of steps. A step that is done already is skipped, and each
// finds its own way to its place, so a route also wins a level that someone else has begun.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/player/player.h"

namespace vurna {

struct Step {
  std::string what;
  Place place;
  Flag done;
  // Must set `done`. Empty for a step that only looks.
  std::function<void(Player&)> act;
  // A step that only uncovers a clue is skipped, too, once its lock has been guessed.
  std::optional<Flag> needlessOnce;
};

using Route = std::vector<Step>;

// Throws std::out_of_range for a number that no level has.
Route route(int level);

// Both throw Stuck, with the step's name.
void take(const Step& step, Player& player);
void follow(const Route& route, Player& player);

// Opens a view for its clue, which is of use until that flag is set.
Step look(int view, Flag until);
// Taps each of the wheels `wheels`1, `wheels`2, ... on to its frame.
Step dial(int view, PuzzleArray code, Flag opens, std::string wheels = "mc.a");
Step pick(Place place, int piece);
// Taps the button ccN.
Step press(Place place, int button, Flag sets);
// Drags an item, or one unit of its stack, onto the target.
Step use(int view, int piece, const std::string& target, Flag sets);

}  // namespace vurna
