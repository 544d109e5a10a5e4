/*
 * Decides what the c: attributes of an element mean and rejects those that are wrong. One table
 * gives each known attribute, its effect on the tree and the words it takes; isClip, isMarked and
 * checkMarks answer from it, so a new attribute starts there. A mistake is thrown as a SourceError
 * that carries the place where the element was written.
 */
#include "tools/compiler/element.h"

#include <algorithm>

#include "tools/compiler/compiler.h"
#include "tools/compiler/values.h"

namespace vurna::art {
namespace {

// MakesClip also counts as marked. None leaves the element plain drawing, so c:light or c:sound
// alone does not force a group.
enum class Effect { MakesClip, SplitsPicture, None };

struct Mark {
  std::string_view name;
  Effect effect;
  // The only values that it takes, if it takes words.
  std::string_view choices;
};

constexpr Mark kMarks[] = {
    {"c:name", Effect::MakesClip},
    {"c:class", Effect::MakesClip},
    {"c:frames", Effect::MakesClip},
    {"c:labels", Effect::MakesClip},
    {"c:play", Effect::MakesClip, "once loop"},
    {"c:keys", Effect::MakesClip},
    {"c:origin", Effect::MakesClip},
    {"c:hit", Effect::MakesClip},
    {"c:alpha", Effect::MakesClip},
    {"c:hidden", Effect::MakesClip, "true false"},
    {"c:mask", Effect::MakesClip},
    {"c:solid", Effect::MakesClip, "true false"},
    {"c:blend", Effect::MakesClip, "add"},
    {"c:field", Effect::MakesClip, "true"},
    {"c:faces", Effect::MakesClip},
    {"c:on", Effect::SplitsPicture},
    {"c:density", Effect::SplitsPicture},
    {"c:library", Effect::SplitsPicture, "true false"},
    {"c:include", Effect::SplitsPicture},
    {"c:optional", Effect::None, "true false"},
    {"c:light", Effect::None, "normal screen multiply"},
    {"c:sound", Effect::None},
    {"c:src", Effect::None},
};

constexpr std::string_view kDrawableTags[] = {"g",       "use",  "path",     "rect",    "circle",
                                              "ellipse", "line", "polyline", "polygon", "text",
                                              "image",   "svg",  "a",        "switch"};

// Null both for ordinary SVG attributes and for c: names that the table lacks; checkMarks tells
// the two apart with isMark.
const Mark* findMark(std::string_view name) {
  if (!isMark(name)) return nullptr;
  const auto found = std::ranges::find(kMarks, name, &Mark::name);
  return found == std::end(kMarks) ? nullptr : found;
}

bool hasEffect(const Element& element, Effect effect) {
  return std::ranges::any_of(element.attributes, [=](const auto& attribute) {
    const Mark* mark = findMark(attribute.first);
    return mark && mark->effect == effect;
  });
}

}  // namespace

std::string Location::text() const { return file->string() + ":" + std::to_string(line); }

void Location::fail(const std::string& reason) const { throw SourceError(text() + ": " + reason); }

std::string_view Element::get(std::string_view name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string_view{} : found->second;
}

// Extracting the node lets the value be moved out rather than copied. An absent attribute gives an
// empty string, so a caller that must tell it from an empty value asks has first.
std::string Element::take(std::string_view name) {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string{} : std::move(attributes.extract(found).mapped());
}

bool Element::isDrawable() const { return std::ranges::count(kDrawableTags, tag) > 0; }

// Goes by presence, not by value: c:hidden="false" makes a clip just as "true" does.
bool Element::isClip() const { return hasEffect(*this, Effect::MakesClip); }

bool Element::isMarked() const { return isClip() || hasEffect(*this, Effect::SplitsPicture); }

bool isMark(std::string_view attribute) { return attribute.starts_with("c:"); }

void checkMarks(const Element& element) {
  for (const auto& [name, value] : element.attributes) {
    if (!isMark(name)) continue;
    const Mark* mark = findMark(name);
    if (!mark) element.where.fail("unknown attribute " + name);
    if (value.empty()) element.where.fail(name + " is empty");
    // The value must equal one whole word: c:play takes "once" or "loop", but not "once loop".
    if (!mark->choices.empty() && std::ranges::count(split(mark->choices), value) == 0) {
      failValue(element, name, "one of: " + std::string(mark->choices));
    }
  }
  if (element.isMarked() && !element.isDrawable()) {
    element.where.fail("a <" + element.tag + "> cannot be marked");
  }
  if (element.has("c:field") && element.tag != "text") element.where.fail("c:field needs a <text>");
  // Both or neither: the two sides differ only when exactly one of the pair is there.
  if (element.has("c:sound") != element.has("c:src")) {
    element.where.fail("c:sound and c:src go together");
  }
}

}  // namespace vurna::art
