/*
 * Copies an element tree and writes each repeated element out as separate elements. append and
 * copyOf call each other down the tree: append decides whether a child is repeated, copiesOf makes
 * the copies, and copyOf fills the variables into text and attributes. Variables are handed down
 * the tree, so an inner repeat sees those of the repeats around it and may override them, while
 * siblings are not affected.
 */
#include "tools/compiler/repeats.h"

#include "tools/compiler/values.h"

namespace vurna::art {
namespace {

using Variables = std::map<std::string, std::string>;

constexpr std::string_view kRepeatMarks[] = {"c:repeat", "c:each", "c:step", "c:columns", "c:turn"};

// A name that is not among the variables stays in the text with its braces, so check() in
// sources.cpp can still report it in an attribute.
std::string substituted(std::string text, const Variables& variables) {
  for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const std::string name = text.substr(open, text.find('}', open) - open + 1);
    if (const auto found = variables.find(name); found != variables.end()) {
      text.replace(open, name.size(), found->second);
    }
  }
  return text;
}

Variables variablesOfCopy(Variables variables, int index, const std::vector<std::string>& words) {
  variables["{n}"] = std::to_string(index + 1);
  if (words.empty()) return variables;
  // The index is in range because c:each makes as many copies as it has words. The word "red,5"
  // gives {v} = "red,5", {v1} = "red" and {v2} = "5".
  variables["{v}"] = words[index];
  int number = 0;
  for (const std::string& part : split(words[index], ",")) {
    variables["{v" + std::to_string(++number) + "}"] = part;
  }
  return variables;
}

void moveCopy(Element& copy, int index, const Element& repeat) {
  const Point step = pointOf(repeat, "c:step");
  const int columns = countOf(repeat, "c:columns", 0);
  // With 3 columns, index 4 lands in column 1 of row 1. Without columns, each copy goes one whole
  // step further than the last.
  const Matrix move{.tx = step.x * (columns ? index % columns : index),
                    .ty = step.y * (columns ? index / columns : index)};
  Matrix turn = Pose{.rotation = numberOf(repeat, "c:turn", 0) * index}.matrix();
  if (move == Matrix{} && turn == Matrix{}) return;
  if (copy.tag == "use" && turn != Matrix{}) {
    // A <use> is shifted by its x and y inside its transform, so the turn is made about that
    // point; otherwise the copy would swing around the origin.
    const Matrix place{.tx = numberOf(copy, "x", 0), .ty = numberOf(copy, "y", 0)};
    turn = place * turn * *place.inverted();
  }
  // The step is applied last, in the parent's coordinates, so the element's own scale or rotation
  // does not change the distance between copies.
  copy.attributes["transform"] = formatTransform(move * transformOf(copy) * turn);
}

void append(std::vector<Element>& siblings, const Element& source, const Variables& variables);

Element copyOf(const Element& source, const Variables& variables) {
  Element copy{source.tag, source.where, source.attributes};
  copy.characters = substituted(source.characters, variables);
  for (auto& [name, value] : copy.attributes) value = substituted(std::move(value), variables);
  for (const Element& child : source.children) append(copy.children, child, variables);
  return copy;
}

std::vector<Element> copiesOf(const Element& source, const Variables& outer) {
  // How to repeat is said in terms of the repeat around this one.
  Element repeat{source.tag, source.where};
  // The marks are taken off the model, so no copy carries them.
  Element model = source;
  for (std::string_view name : kRepeatMarks) {
    if (model.has(name)) repeat.attributes.emplace(name, substituted(model.take(name), outer));
  }
  if (repeat.has("c:repeat") && repeat.has("c:each")) {
    source.where.fail("c:repeat and c:each don't go together");
  }
  const auto words = split(repeat.get("c:each"));
  // An empty c:each gives a count of 0 and so no copies.
  const int count = countOf(repeat, "c:repeat", static_cast<int>(words.size()));

  std::vector<Element> copies;
  for (int index = 0; index < count; ++index) {
    copies.push_back(copyOf(model, variablesOfCopy(outer, index, words)));
    moveCopy(copies.back(), index, repeat);
  }
  return copies;
}

void append(std::vector<Element>& siblings, const Element& source, const Variables& variables) {
  if (!source.has("c:repeat") && !source.has("c:each")) {
    for (std::string_view name : kRepeatMarks) {
      if (source.has(name)) source.where.fail(std::string(name) + " needs c:repeat or c:each");
    }
    siblings.push_back(copyOf(source, variables));
    return;
  }
  std::vector<Element> copies = copiesOf(source, variables);
  // An id that the copies would share names all of them together.
  if (source.has("id") && source.get("id").find('{') == std::string_view::npos) {
    // With c:repeat="3", id="dot" gives one <g id="dot"> around three copies without ids, while
    // id="dot{n}" gives the siblings dot1, dot2 and dot3.
    for (Element& copy : copies) copy.take("id");
    siblings.push_back(
        {"g", source.where, {{"id", std::string(source.get("id"))}}, std::move(copies)});
    return;
  }
  for (Element& copy : copies) siblings.push_back(std::move(copy));
}

}  // namespace

Element withRepeatsWrittenOut(const Element& root) { return copyOf(root, {}); }

}  // namespace vurna::art
