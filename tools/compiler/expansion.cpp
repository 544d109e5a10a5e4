/*
 * Builds one tree out of a movie's SVG, the files that it includes and the elements that it uses.
 * Expander walks down from the root: subtrees without marks are copied as they stand, and the rest
 * is rebuilt as groups. A reference to the nearest clip travels along, because an included file
 * hands its timeline attributes to it. Loops are found and answers remembered by the addresses of
 * source elements, so these must stay put while an Expander works.
 */
#include "tools/compiler/expansion.h"

#include <algorithm>

#include "tools/compiler/values.h"

namespace vurna::art {
namespace {

namespace fs = std::filesystem;

Element groupAt(const Location& where) { return {std::string(kGroupTag), where}; }

Element groupLike(const Element& element) {
  Element group = groupAt(element.where);
  group.attributes = element.attributes;
  return group;
}

void moveAttribute(Element& from, Element& to, const std::string& name) {
  if (from.has(name)) to.attributes[name] = from.take(name);
}

// A file's <svg> speaks for the clip that it is included in.
void handOverTimeline(Element& file, Element& clip) {
  // Equal values may stand in both places, compared as text: a clip with c:frames "12" takes a
  // file with "12" but not "012". The values move before the check below, which then sees only
  // marks that have no place on the file.
  for (const std::string name : {"c:class", "c:frames", "c:labels", "c:play"}) {
    if (file.has(name) && clip.has(name) && file.get(name) != clip.get(name)) {
      file.where.fail(name + " contradicts that of the clip at " + clip.where.text());
    }
    moveAttribute(file, clip, name);
  }
  for (const auto& [name, value] : file.attributes) {
    if (isMark(name) && name != "c:density") file.where.fail(name + " cannot stand on <svg>");
  }
}

// A marked shape becomes a group that has its marks and its coordinates, with the shape inside.
Element groupAround(Element shape) {
  Element group = groupAt(shape.where);
  for (const auto& [name, value] : shape.attributes) {
    if (isMark(name) || name == "fill" || name == "color") group.attributes[name] = value;
  }
  std::erase_if(shape.attributes, [](const auto& attribute) { return isMark(attribute.first); });
  // Moved, not copied, or the shape would be transformed twice. fill and color above are copied,
  // and stand on both.
  moveAttribute(shape, group, "transform");
  group.children.push_back(std::move(shape));
  return group;
}

class Expander {
 public:
  Expander(Sources& sources, fs::path folder) : sources_(sources), folder_(std::move(folder)) {}

  Expansion expandMovie(const fs::path& movieSvg) {
    Element root = groupAt(sources_.open(movieSvg).root.where);
    Element content = expandFile(sources_.open(movieSvg).root, root, root);
    root.children.push_back(std::move(content));
    return {std::move(root), std::move(sounds_)};
  }

 private:
  // Runs `step` inside `target`, which must not be inside itself.
  auto enter(const Element& target, const Element& user, auto step) {
    // Compares addresses, not contents, so a target may be used many times side by side but not
    // within itself. A throw skips the pop below, and ends the whole expansion, as nothing here
    // catches it.
    if (std::ranges::count(entered_, &target) > 0) user.where.fail("this leads back to itself");
    entered_.push_back(&target);
    auto result = step();
    entered_.pop_back();
    return result;
  }

  // A use element holds what its target holds. The search stops at the first mark, so a loop
  // behind it is found only when expand enters the same target again.
  bool holdsMarks(const Element& element) {
    if (element.isMarked()) return true;
    if (element.tag == "use") return targetHoldsMarks(element);
    return std::ranges::any_of(element.children, [this](const Element& child) {
      return child.isDrawable() && holdsMarks(child);
    });
  }

  bool targetHoldsMarks(const Element& use) {
    const Element& target = sources_.resolve(use, use.get("href"));
    // Remembered per target, so a symbol that is used a hundred times is searched once.
    if (const auto known = holdsMarks_.find(&target); known != holdsMarks_.end()) {
      return known->second;
    }
    return holdsMarks_[&target] = enter(target, use, [&] { return holdsMarks(target); });
  }

  // `clip` is the nearest clip around the element.
  Element expand(const Element& element, Element& clip) {
    if (!holdsMarks(element)) return element;
    if (element.has("c:light")) element.where.fail("a light cannot hold clips or other marks");

    const bool isGroup = element.tag == "g" || element.tag == "a";
    if (!isGroup && element.tag != "use" && !element.isMarked()) {
      element.where.fail("a <" + element.tag + "> cannot hold clips: use <g>");
    }
    Element group = isGroup || element.tag == "use" ? groupLike(element) : groupAround(element);
    // A group that is no clip, such as one with just c:on, passes on the clip around it, so an
    // include inside it sets that outer clip's timeline.
    Element& nearest = group.isClip() ? group : clip;
    // This order is the drawing order: included content lands above the element's own, and faces
    // above that. It also lets a c:frames from the included file arrive before addFaces offers its
    // count.
    if (isGroup) addChildren(group, element, nearest);
    if (element.tag == "use") addUsed(group, element, nearest);
    if (element.has("c:include")) addIncluded(group, element, nearest);
    if (element.has("c:faces")) addFaces(group, element);
    return group;
  }

  void addChildren(Element& group, const Element& source, Element& clip) {
    for (const Element& child : source.children) {
      if (child.isDrawable() && !child.has("c:sound"))
        group.children.push_back(expand(child, clip));
    }
  }

  void addUsed(Element& group, const Element& use, Element& clip) {
    // The x and y of a use are a shift inside its own transform: with scale(2) and x=10 the target
    // moves by 20. Both are then removed, as the transform holds them.
    const Matrix place{.tx = numberOf(use, "x", 0), .ty = numberOf(use, "y", 0)};
    group.attributes["transform"] = formatTransform(transformOf(use) * place);
    group.take("x");
    group.take("y");
    Element plainUse{"use", use.where};
    for (const char* name : {"href", "width", "height"}) moveAttribute(group, plainUse, name);
    // A marked use may go without href and get its content from c:include or c:faces.
    if (!use.has("href")) return;

    if (targetHoldsMarks(use)) {
      const Element& target = sources_.resolve(use, use.get("href"));
      group.children.push_back(enter(target, use, [&] { return expand(target, clip); }));
    } else {
      group.children.push_back(std::move(plainUse));
    }
  }

  // One id stands for the children of that group, each with what it inherits from the group.
  std::vector<Element> facesOf(const Element& element, Element& clip) {
    const auto references = split(element.get("c:faces"));
    std::vector<Element> faces;
    if (references.size() != 1) {
      for (const std::string& reference : references) {
        faces.push_back(expand({"use", element.where, {{"href", reference}}}, clip));
      }
      return faces;
    }
    const Element& set = sources_.resolve(element, references[0]);
    for (const Element& child : set.children) {
      if (!child.isDrawable()) continue;
      const Element face{"g", set.where, set.attributes, {child}};
      // Enters the set and not the face, which is a temporary with a new address each time and
      // would never reveal a loop.
      faces.push_back(enter(set, element, [&] { return expand(face, clip); }));
    }
    return faces;
  }

  void addFaces(Element& group, const Element& element) {
    int frame = 0;
    for (Element& face : facesOf(element, group)) {
      Element holder = groupAt(element.where);
      // Frames count from 1: three faces get c:on 1, 2 and 3, and the clip gets c:frames 3.
      holder.attributes["c:on"] = std::to_string(++frame);
      holder.children.push_back(std::move(face));
      group.children.push_back(std::move(holder));
    }
    if (frame == 0) failValue(element, "c:faces", "a group with children, or several ids");
    // emplace leaves a c:frames that is already there, so a clip may run longer than its faces.
    group.attributes.emplace("c:frames", std::to_string(frame));
  }

  void addIncluded(Element& group, const Element& element, Element& clip) {
    if (const auto file = findFile(element, "c:include")) {
      group.children.push_back(expandFile(sources_.open(*file).root, element, clip));
    }
  }

  Element expandFile(const Element& svg, const Element& includer, Element& clip) {
    return enter(svg, includer, [&] {
      Element file{std::string(kFileTag), svg.where, svg.attributes};
      for (const char* name : {"x", "y", "width", "height", "transform"}) file.take(name);
      handOverTimeline(file, clip);
      addSounds(svg);
      addChildren(file, svg, clip);
      return file;
    });
  }

  void addSounds(const Element& element) {
    for (const Element& child : element.children) addSounds(child);
    if (!element.has("c:sound")) return;
    const auto file = findFile(element, "c:src");
    if (!file) return;
    // emplace keeps the first file for an id, so the same pair may recur, as when a file is
    // included twice, while a different file under that id fails.
    const auto [id, known] = *sounds_.emplace(element.get("c:sound"), *file).first;
    if (known != *file) element.where.fail("sound \"" + id + "\" is already " + known.string());
  }

  std::optional<fs::path> findFile(const Element& element, std::string_view attribute) {
    constexpr std::string_view kMovie = "{movie}";
    std::string path(element.get(attribute));
    if (const auto at = path.find(kMovie); at != path.npos) {
      path.replace(at, kMovie.size(), folder_.filename().string());
    }
    // Paths start at the movie's folder, even those in an included file. In the folder art/hero,
    // "../sounds/{movie}.wav" becomes art/sounds/hero.wav.
    const fs::path file = (folder_ / path).lexically_normal();
    if (sources_.exists(file)) return file;
    if (!element.isSet("c:optional")) element.where.fail("there is no file " + file.string());
    return std::nullopt;
  }

  Sources& sources_;
  fs::path folder_;
  std::map<std::string, fs::path> sounds_;
  std::map<const Element*, bool> holdsMarks_;
  std::vector<const Element*> entered_;
};

}  // namespace

Expansion expand(Sources& sources, const fs::path& movieSvg) {
  // Made absolute first, because a bare "hero.svg" has no parent folder, and {movie} needs the
  // folder's name.
  return Expander(sources, fs::absolute(movieSvg).lexically_normal().parent_path())
      .expandMovie(movieSvg);
}

}  // namespace vurna::art
