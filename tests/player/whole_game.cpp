/*
 * Gets from the title to level 1, then follows one route per level. A level that is not won throws
 * Stuck before the next-level button is tapped.
 */
#include "tests/player/whole_game.h"

#include "tests/player/route.h"

namespace vurna {

void playWholeGame(Player& player, const std::function<void(int)>& onLevel) {
  const Clip& shell = player.game().game().shell().root();
  player.settle();
  player.tap(shell["playbtn"]);
  player.tap(shell["lev1"]);
  for (int level = 1; level <= kLevels; ++level) {
    if (onLevel) onLevel(level);
    follow(route(level), player);
    if (!player.hasWon()) throw Stuck(numbered("the route does not win level ", level));
    player.tap("nxt_level_btn");
  }
}

}  // namespace vurna
