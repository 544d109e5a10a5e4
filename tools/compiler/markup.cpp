/*
 * Turns pieces of parsed drawing into one SVG fragment: a defs block followed by the drawing
 * itself. Writer walks the pieces in order, opening and closing groups as they change, and each
 * reference it meets in an attribute pulls its target into the definitions under a new id. Targets
 * are written by the same methods as the drawing, so references inside a target are followed in
 * turn. The ids and definitions build up in the Writer, and writeMarkup uses a new one for each
 * call, so numbering starts again at id0.
 */
#include "tools/compiler/markup.h"

#include <algorithm>

namespace vurna::art {
namespace {

// These show only through a reference, which brings a copy of them along.
constexpr std::string_view kDefinitionTags[] = {
    "defs",   "linearGradient", "radialGradient", "pattern", "clipPath", "mask",
    "filter", "marker",         "symbol",         "title",   "desc",     "metadata"};

// Works for text and attribute values alike, because the quote is escaped too: & becomes &#38; and
// " becomes &#34;.
void writeEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '&' || c == '<' || c == '>' || c == '"') {
      out += "&#" + std::to_string(int{c}) + ";";
    } else {
      out += c;
    }
  }
}

class Writer {
 public:
  explicit Writer(Sources& sources) : sources_(sources) {}

  std::string write(const std::vector<Piece>& pieces) {
    std::string body;
    std::vector<const Element*> open;
    for (const Piece& piece : pieces) {
      // Groups are compared by address. With A and B open and a piece in A and C, shared is 1: B
      // is closed, A stays open and C is opened, so neighbours in one group share a single <g>.
      const auto shared = std::ranges::mismatch(open, piece.groups).in1 - open.begin();
      for (; std::ssize(open) > shared; open.pop_back()) body += "</g>";
      while (open.size() < piece.groups.size()) {
        open.push_back(piece.groups[open.size()]);
        body += "<g";
        writeAttributes(body, *open.back());
        body += ">";
      }
      writeElement(body, *piece.element);
    }
    for (; !open.empty(); open.pop_back()) body += "</g>";
    // The definitions are read only now, because writing the body is what fills them.
    return "<defs>" + definitions_ + "</defs>" + body;
  }

 private:
  void writeElement(std::string& out, const Element& element, const std::string& id = {}) {
    if (element.tag.empty()) return writeEscaped(out, element.characters);
    out += "<" + element.tag;
    if (!id.empty()) out += " id=\"" + id + "\"";
    writeAttributes(out, element);
    out += ">";
    for (const Element& child : element.children) {
      // Only children are held back by their tag. The element passed in is written whatever it is,
      // which is how define gets a gradient or mask out.
      if (std::ranges::count(kDefinitionTags, child.tag) == 0) writeElement(out, child);
    }
    out += "</" + element.tag + ">";
  }

  void writeAttributes(std::string& out, const Element& element) {
    for (const auto& [name, value] : element.attributes) {
      // Original ids are dropped, since define hands out its own; the same element may appear both
      // in the body and as a definition.
      if (name == "id" || isMark(name)) continue;
      const bool isReference = name == "href" && !value.starts_with("data:");
      out += (name == "href" ? " xlink:href" : " " + name) + "=\"";
      writeEscaped(out, isReference ? define(element, value) : withUrlsDefined(element, value));
      out += '"';
    }
  }

  std::string withUrlsDefined(const Element& user, std::string value) {
    constexpr std::string_view kUrl = "url(";
    // The search goes on from the reference just put in, which holds no further url(. For example
    // url('#glow') becomes url(#id0).
    for (auto at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
      at += kUrl.size();
      const auto end = value.find(')', at);
      if (end == value.npos) user.where.fail("url( is not closed");
      std::string reference = value.substr(at, end - at);
      std::erase_if(reference, [](char c) { return c == ' ' || c == '\'' || c == '"'; });
      value.replace(at, end - at, define(user, reference));
    }
    return value;
  }

  // Adds the target to the definitions if it is not there yet, and returns the reference to it.
  std::string define(const Element& user, std::string_view reference) {
    const Element& target = sources_.resolve(user, reference);
    // Must come before the lookup below: a target still being written already has an id, so a loop
    // would otherwise pass as a finished definition.
    if (unfinished_.contains(&target)) user.where.fail("this leads back to itself");
    // The id is taken before the target is written, so what the target refers to gets higher
    // numbers. The entry stays valid while those are added, as a map does not move its elements.
    const auto [entry, isNew] =
        ids_.emplace(&target, std::string("id").append(std::to_string(ids_.size())));
    if (isNew) {
      std::string text;
      unfinished_.insert(&target);
      writeElement(text, target, entry->second);
      unfinished_.erase(&target);
      // Added only once complete, so the definitions that the target itself needed stand before it
      // and never in the middle of its text.
      definitions_ += text;
    }
    return "#" + entry->second;
  }

  Sources& sources_;
  std::string definitions_;
  std::map<const Element*, std::string> ids_;
  std::set<const Element*> unfinished_;
};

}  // namespace

std::string writeMarkup(Sources& sources, const std::vector<Piece>& pieces) {
  return Writer(sources).write(pieces);
}

}  // namespace vurna::art
