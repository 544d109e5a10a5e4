// What the gallery shows: moments of the real game, played by the tests' player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display_list.h"

namespace vurna {

struct Shot {
  // The file's name, such as "07-after".
  std::string name;
  std::string caption;
  DisplayList list;
  // Drawn round the hotspot that a walkthrough tells the reader to tap.
  std::optional<Rect> ring;
  bool onSheet = true;
};

struct Album {
  std::string name;
  std::vector<Shot> shots;
  // The page of the site that shows some of them, if any.
  std::string page;
};

Album shellAlbum();
// Each scene at the start and near the end; each step of the route before, during and after. If the
// player gets stuck, it says why on stderr and the album ends there.
Album levelAlbum(int number);

}  // namespace vurna
