/*
 * Looks up and calls the function that builds a level's route. A level outside 1 to 9 throws
 * std::out_of_range.
 */
#include "tests/player/routes/routes.h"

#include <map>

namespace vurna {

Route route(int level) {
  const std::map<int, Route (*)()> routes{
      {1, level1Route}, {2, level2Route}, {3, level3Route}, {4, level4Route}, {5, level5Route},
      {6, level6Route}, {7, level7Route}, {8, level8Route}, {9, level9Route},
  };
  return routes.at(level)();
}

}  // namespace vurna
