/*
 * Parses an SVG file with pugixml and copies its tree into elements that carry a file and line.
 * The parser gives places as byte offsets, so the newlines of the raw content are indexed first,
 * and both the copy and a parsing failure look their lines up there. The copy leaves out foreign
 * names, and characters that are not within text.
 */
#include "tools/compiler/xml.h"

#include <pugixml.hpp>

#include "tools/compiler/files.h"

namespace vurna::art {
namespace {

class LineIndex {
 public:
  LineIndex(const std::filesystem::path& file, const Bytes& content) : file_(file) {
    for (std::ptrdiff_t i = 0; i < std::ssize(content); ++i) {
      if (content[i] == '\n') lineEnds_.push_back(i);
    }
  }

  Location at(std::ptrdiff_t offset) const {
    const auto before = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin();
    return {&file_, static_cast<int>(before) + 1};
  }

 private:
  const std::filesystem::path& file_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

// What editors add in namespaces of their own means nothing to the picture.
bool isForeign(std::string_view name) {
  return name.starts_with("xmlns") ||
         (name.find(':') != name.npos && !isMark(name) && !name.starts_with("xml:"));
}

Element convert(pugi::xml_node node, const LineIndex& lines, bool insideText) {
  Element element{node.name(), lines.at(node.offset_debug())};
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::string name = attribute.name();
    // Renamed before the duplicate check, so an element with both spellings is refused.
    if (name == "xlink:href") name = "href";
    if (isForeign(name)) continue;
    if (!element.attributes.emplace(name, attribute.value()).second) {
      element.where.fail("malformed XML: attribute " + name + " is given twice");
    }
  }
  insideText = insideText || element.tag == "text";
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) {
      // Characters take the line of the element around them.
      if (insideText)
        element.children.push_back({.where = element.where, .characters = child.value()});
    } else if (!isForeign(child.name())) {
      element.children.push_back(convert(child, lines, insideText));
    }
  }
  return element;
}

}  // namespace

Element readXml(const std::filesystem::path& file) {
  const Bytes content = readFile(file);
  const LineIndex lines(file, content);
  pugi::xml_document document;
  // By default the parser drops text that is all blanks, which would lose the space between two
  // spans.
  const auto result = document.load_buffer(content.data(), content.size(),
                                           pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) lines.at(result.offset).fail(std::string("malformed XML: ") + result.description());
  Element root = convert(document.document_element(), lines, false);
  if (root.tag != "svg") root.where.fail("the outermost element must be <svg>");
  return root;
}

}  // namespace vurna::art
