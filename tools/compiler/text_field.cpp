/*
 * Works out the size, colour and alignment of a text field from SVG attributes. For each attribute
 * textStyleOf() finds the element that supplies it, then parses the value there, so an error
 * points to the element where the value was written.
 */
#include "tools/compiler/text_field.h"

#include <cmath>

#include "tools/compiler/values.h"

namespace vurna::art {
namespace {

// The innermost element that gives the attribute, or else the text itself.
const Element& giverOf(const Piece& text, std::string_view name) {
  if (text.element->has(name)) return *text.element;
  // Groups are listed from the outermost inwards, so the search runs backwards. If none has the
  // attribute, the text is returned and the caller's default applies.
  const auto giver = std::find_if(text.groups.rbegin(), text.groups.rend(),
                                  [=](const Element* group) { return group->has(name); });
  return giver == text.groups.rend() ? *text.element : **giver;
}

std::uint32_t fillOf(const Element& element) {
  const std::string_view fill = element.get("fill");
  if (fill.empty() || fill == "black") return 0;
  if (fill == "white") return 0xFFFFFF;
  if (!fill.starts_with('#') || (fill.size() != 4 && fill.size() != 7) ||
      fill.find_first_not_of("0123456789abcdefABCDEF", 1) != fill.npos) {
    failValue(element, "fill", "#rgb or #rrggbb for a field");
  }
  std::string digits;
  // Short colours have each digit doubled: "#f80" becomes "ff8800".
  for (char digit : fill.substr(1)) digits.append(fill.size() == 4 ? 2 : 1, digit);
  return std::stoul(digits, nullptr, 16);
}

TextStyle::Anchor anchorOf(const Element& element) {
  const std::string_view anchor = element.get("text-anchor");
  if (anchor.empty() || anchor == "start") return TextStyle::Anchor::Start;
  if (anchor == "middle") return TextStyle::Anchor::Middle;
  if (anchor == "end") return TextStyle::Anchor::End;
  failValue(element, "text-anchor", "start, middle or end");
}

}  // namespace

TextStyle textStyleOf(const Piece& text, const Matrix& toMovie) {
  const Element& sized = giverOf(text, "font-size");
  const double size = numberOf(sized, "font-size", TextStyle{}.size);
  if (size <= 0) failValue(sized, "font-size", "above 0");
  // The hypotenuse is the vertical scale, which rotation leaves alone: size 12 under a scale of 2
  // gives 24.
  return {size * std::hypot(toMovie.c, toMovie.d), fillOf(giverOf(text, "fill")),
          anchorOf(giverOf(text, "text-anchor"))};
}

}  // namespace vurna::art
