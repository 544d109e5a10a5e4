// Reads the values of attributes. A bad one fails with its element's file and line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "tools/compiler/element.h"

namespace vurna::art {

inline constexpr std::string_view kBlanks = " \t\r\n";
inline constexpr std::string_view kBlanksAndCommas = " \t\r\n,";

// Leaves out empty parts.
std::vector<std::string> split(std::string_view text, std::string_view separators = kBlanks);
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);
std::string formatNumber(double value);
std::string formatTransform(const Matrix& matrix);

[[noreturn]] void failValue(const Element& element, std::string_view name,
                            const std::string& expected);

// These give `otherwise`, or nothing, for an attribute that is not there.
double numberOf(const Element& element, std::string_view name, double otherwise);
int countOf(const Element& element, std::string_view name, int otherwise);
Point pointOf(const Element& element, std::string_view name, Point otherwise = {});
std::optional<Rect> rectOf(const Element& element, std::string_view name);

Rect viewBoxOf(const Element& svg);
Matrix transformOf(const Element& element);

}  // namespace vurna::art
