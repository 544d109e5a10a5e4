/*
 * Does the arithmetic for rectangles, affine matrices and poses. A pose becomes a matrix, matrices
 * multiply from the outermost clip inwards, and the product maps points or whole rectangles to the
 * stage. Nothing here keeps state.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vurna {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

bool Rect::contains(Point point) const {
  // The right and bottom edges are outside, so of two boxes side by side only one holds a point on
  // their common edge.
  return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
          std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Point Matrix::apply(Point point) const {
  return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::apply(const Rect& rect) const {
  const Point centre = apply(rect.centre());
  // Absolute values keep a mirrored box positive; a quarter turn, where a and d are 0, makes 40 by
  // 10 into 10 by 40.
  const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverted() const {
  const double det = a * d - b * c;
  if (std::abs(det) < 1e-12) return std::nullopt;
  return Matrix{
      d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Matrix Pose::matrix() const {
  // Without trigonometry b and c are exactly 0, which the display list asks of a picture that
  // hides others. Below, scale acts first, then skew, then rotation.
  if (rotation == 0 && skewX == 0 && skewY == 0) return {scaleX, 0, 0, scaleY, x, y};
  const double cos = std::cos(radians(rotation));
  const double sin = std::sin(radians(rotation));
  return Matrix{cos, sin, -sin, cos, x, y} *
         Matrix{1, std::tan(radians(skewY)), std::tan(radians(skewX)), 1} *
         Matrix{scaleX, 0, 0, scaleY};
}

}  // namespace vurna
