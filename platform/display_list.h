// What the stage looks like now, as a flat list that a renderer draws in order. Two equal lists
// are the same picture, which is how the loop knows that there is nothing to draw.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/geometry.h"
#include "platform/movie.h"

namespace vurna {

class Stage;

// A picture stretched over `area`, or else a line of text with its anchor at 0, 0.
struct DrawOp {
  Matrix toStage;
  // In the stage's units; nothing is drawn outside it.
  Rect mask = kStageArea;
  double alpha = 1;
  bool additive = false;
  std::optional<Glow> glow;

  std::shared_ptr<const Picture> picture;
  Rect area;

  std::string text;
  TextStyle textStyle;
  std::shared_ptr<const Bytes> font;

  bool operator==(const DrawOp&) const = default;
};

using DisplayList = std::vector<DrawOp>;

// Leaves out what is masked away or lies under an opaque picture.
DisplayList displayList(const Stage& stage);

}  // namespace vurna
