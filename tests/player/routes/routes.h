// One route to a level. Its codes are written out here, apart from the level's own rows.
#pragma once

#include "tests/player/route.h"

namespace vurna {

Route level1Route();
Route level2Route();
Route level3Route();
Route level4Route();
Route level5Route();
Route level6Route();
Route level7Route();
Route level8Route();
Route level9Route();

}  // namespace vurna
