// Points, rectangles and the affine maps between a clip's coordinates and its parent's.
#pragma once

#include <optional>

namespace vurna {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point point) const;
  // An empty rectangle adds nothing to a union.
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty, as in SVG.
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  Point apply(Point point) const;
  // The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;
  // Nothing for a map that flattens the plane, such as a scale of 0.
  std::optional<Matrix> inverted() const;
  // The map that applies `inner` first.
  Matrix operator*(const Matrix& inner) const;

  bool operator==(const Matrix&) const = default;
};

// Where and how a clip stands in its parent. Angles are degrees, clockwise.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double skewX = 0;
  double skewY = 0;
  double alpha = 1;

  // Scales, then skews, then rotates, then moves.
  Matrix matrix() const;

  bool operator==(const Pose&) const = default;
};

}  // namespace vurna
