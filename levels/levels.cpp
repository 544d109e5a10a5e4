/*
 * Looks a level's design up by number and hands it to a LevelRoot, the script that runs it.
 */
#include "levels/levels.h"

#include <map>
#include <utility>

#include "framework/level_root.h"

namespace vurna {

LevelDesign levelDesign(int number) {
  // Holds functions, not designs, so a call builds just the one sheet it asks for.
  const std::map<int, LevelDesign (*)()> designs{
      {1, level1}, {2, level2}, {3, level3}, {4, level4}, {5, level5},
      {6, level6}, {7, level7}, {8, level8}, {9, level9},
  };
  return designs.at(number)();
}

std::unique_ptr<Script> makeLevel(int number, Reel& reel, LevelHost host, Browser& browser) {
  return std::make_unique<LevelRoot>(levelDesign(number), reel, std::move(host), browser);
}

}  // namespace vurna
