/*
 * Parses attribute text into numbers, points, rectangles and matrices, and formats matrices back
 * into text. The readers that take an element share one pattern: an absent attribute gives a
 * fallback or an empty result, while one that is present but malformed goes to failValue(). They
 * index their parsed values straight after that call, so it must not return.
 */
#include "tools/compiler/values.h"

#include <charconv>
#include <cmath>

#include "platform/movie_format.h"

namespace vurna::art {
namespace {

constexpr int kMaxCount = movie_format::kMaxFrames;

// Takes a number off the front of the text.
std::optional<double> takeNumber(std::string_view& text) {
  // std::from_chars does not accept a leading plus, though SVG numbers may have one.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars also reads "inf" and "nan", which would spoil later matrix arithmetic.
  if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return value;
}

// Empty unless it is all numbers. As in SVG, "1-2" is two of them.
std::vector<double> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& word : split(text, kBlanksAndCommas)) {
    // Each round takes one number off the word, so "1-2" gives 1 and then -2. One bad part
    // discards the whole list, and callers that check the size then reject it.
    for (std::string_view rest = word; !rest.empty();) {
      const auto number = takeNumber(rest);
      if (!number) return {};
      numbers.push_back(*number);
    }
  }
  return numbers;
}

Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

std::optional<Matrix> transformStep(std::string_view kind, const std::vector<double>& v) {
  const std::size_t count = v.size();
  if (kind == "matrix" && count == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (kind == "translate" && count == 1) return translation(v[0], 0);
  if (kind == "translate" && count == 2) return translation(v[0], v[1]);
  // With one value v.back() is v[0], so scale(2) scales both axes by 2.
  if (kind == "scale" && (count == 1 || count == 2)) return Matrix{v[0], 0, 0, v.back()};
  if (kind == "skewX" && count == 1) return Pose{.skewX = v[0]}.matrix();
  if (kind == "skewY" && count == 1) return Pose{.skewY = v[0]}.matrix();
  if (kind == "rotate" && count == 1) return Pose{.rotation = v[0]}.matrix();
  if (kind == "rotate" && count == 3) {
    // Moves the centre to the origin, rotates, then moves it back: under rotate(90 10 20) the
    // point (10, 20) stays where it is.
    return Pose{.x = v[1], .y = v[2], .rotation = v[0]}.matrix() * translation(-v[1], -v[2]);
  }
  return std::nullopt;
}

}  // namespace

// Runs of separators count as one and those at the ends are ignored, so no part is ever empty.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  for (auto start = text.find_first_not_of(separators); start != text.npos;) {
    const auto end = text.find_first_of(separators, start);
    parts.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return parts;
}

std::optional<double> parseNumber(std::string_view text) {
  const auto number = takeNumber(text);
  // takeNumber() has shortened the text, so anything left over, as in "12px", makes the result
  // empty.
  return text.empty() ? number : std::nullopt;
}

std::optional<int> parseInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be an integer that fits: "5a", "1.5", "+5" and overflowing values are
  // refused.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string formatNumber(double value) {
  char text[32];
  // Ten significant digits, so a third becomes 0.3333333333. The longest result fits the buffer,
  // and std::to_chars adds no terminator, hence the pair of pointers.
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, 10).ptr};
}

std::string formatTransform(const Matrix& matrix) {
  std::string text = "matrix(";
  for (double value : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}) {
    text += formatNumber(value) + " ";
  }
  // Replaces the space after the last number.
  text.back() = ')';
  return text;
}

void failValue(const Element& element, std::string_view name, const std::string& expected) {
  element.where.fail(std::string(name) + "=\"" + std::string(element.get(name)) + "\" should be " +
                     expected);
}

double numberOf(const Element& element, std::string_view name, double otherwise) {
  if (!element.has(name)) return otherwise;
  std::string_view text = element.get(name);
  if (text.ends_with("px")) text.remove_suffix(2);
  const auto numbers = parseNumbers(text);
  // An empty value gives no numbers and "1-2" gives two, so both fail rather than use the
  // fallback.
  if (numbers.size() != 1) failValue(element, name, "a number");
  return numbers[0];
}

int countOf(const Element& element, std::string_view name, int otherwise) {
  // The fallback is not held to the range, which lets moveCopy() use 0 for no columns.
  if (!element.has(name)) return otherwise;
  const auto count = parseInteger(element.get(name));
  if (!count || *count < 1 || *count > kMaxCount) {
    failValue(element, name, "a whole number from 1 to " + std::to_string(kMaxCount));
  }
  return *count;
}

Point pointOf(const Element& element, std::string_view name, Point otherwise) {
  if (!element.has(name)) return otherwise;
  const auto v = parseNumbers(element.get(name));
  if (v.size() != 2) failValue(element, name, "x y");
  return {v[0], v[1]};
}

std::optional<Rect> rectOf(const Element& element, std::string_view name) {
  if (!element.has(name)) return std::nullopt;
  const auto v = parseNumbers(element.get(name));
  if (v.size() != 4 || v[2] < 0 || v[3] < 0) failValue(element, name, "x y width height");
  return Rect{v[0], v[1], v[2], v[3]};
}

Rect viewBoxOf(const Element& svg) {
  const auto viewBox = rectOf(svg, "viewBox");
  if (!viewBox || viewBox->empty()) svg.where.fail("<svg> needs a viewBox");
  return *viewBox;
}

Matrix transformOf(const Element& element) {
  Matrix matrix;
  // Splitting at ")" turns "translate(5) rotate(30)" into "translate(5" and " rotate(30", each a
  // name and its numbers.
  for (const std::string& step : split(element.get("transform"), ")")) {
    const auto open = step.find('(');
    const auto kind = split(step.substr(0, open), kBlanksAndCommas);
    // Blanks or commas left over between or after the steps.
    if (kind.empty() && open == step.npos) continue;
    const auto next = kind.size() == 1 && open != step.npos
                          ? transformStep(kind[0], parseNumbers(step.substr(open + 1)))
                          : std::nullopt;
    if (!next) failValue(element, "transform", "an SVG transform");
    // As in SVG, the step written last acts on the element first.
    matrix = matrix * *next;
  }
  return matrix;
}

}  // namespace vurna::art
