// Takes pictures of the stage with the game's own renderer. It needs no display.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display_list.h"

namespace vurna {

struct Image {
  int width = 0;
  int height = 0;
  // Top row first, with no padding.
  std::vector<std::uint8_t> rgba;
};

class Camera {
 public:
  Camera(int width, int height);
  ~Camera();

  // The stage is letterboxed as in a window of the camera's size.
  Image shoot(const DisplayList& list);
  // As a window's: pictures about to show are got ready a share at a time.
  void foresee(const std::vector<std::shared_ptr<const Picture>>& pictures);
  bool prepare();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vurna
