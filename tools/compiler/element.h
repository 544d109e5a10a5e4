// An SVG element that remembers where it was written, however often it is copied.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vurna::art {

struct Location {
  // Owned by Sources.
  const std::filesystem::path* file = nullptr;
  int line = 0;

  std::string text() const;
  // Throws a SourceError.
  [[noreturn]] void fail(const std::string& reason) const;

  bool operator==(const Location&) const = default;
};

struct Element {
  // Empty for the characters inside a <text>.
  std::string tag;
  Location where;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
  std::string characters;

  bool has(std::string_view name) const { return attributes.contains(name); }
  // Empty if there is no such attribute.
  std::string_view get(std::string_view name) const;
  bool isSet(std::string_view flag) const { return get(flag) == "true"; }
  // Removes the attribute and returns its value.
  std::string take(std::string_view name);

  // Shows where it stands, as a gradient or the content of <defs> does not.
  bool isDrawable() const;
  bool isClip() const;
  // Has any attribute that keeps it from being plain drawing.
  bool isMarked() const;

  bool operator==(const Element&) const = default;
};

bool isMark(std::string_view attribute);
// Fails on c: attributes that don't exist, and on words that they don't take.
void checkMarks(const Element& element);

}  // namespace vurna::art
