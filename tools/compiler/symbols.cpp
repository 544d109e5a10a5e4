/*
 * Walks the expanded tree and turns it into the symbols of a movie. Builder drafts a clip, visits
 * its children and gathers neighbouring plain drawing into a run; finishPicture() turns the run
 * into a leaf symbol and a Drawing waiting to be rendered. A run has to be finished before
 * anything that stacks above it or changes its conditions: a nested clip, a light, another file,
 * or other frames or density. A clip is added to the movie only after its contents, so children
 * have lower indices than their parent and the root comes last.
 */
#include "tools/compiler/symbols.h"

#include "tools/compiler/expansion.h"
#include "tools/compiler/keys.h"
#include "tools/compiler/markup.h"
#include "tools/compiler/text_field.h"
#include "tools/compiler/values.h"

namespace vurna::art {
namespace {

// The file that is being walked, as it is placed in the movie.
struct Sheet {
  Rect viewBox;
  Matrix toMovie;
  // Those that are still to come, and so fall on what is drawn now.
  std::vector<std::shared_ptr<Light>> lights;
};

// What an element inherits.
struct Context {
  Matrix toMovie;
  std::vector<const Element*> groups;
  // Null until visitFile() sets it. finishPicture() dereferences it, so drawing is expected only
  // inside a file element.
  const Sheet* sheet = nullptr;
  const Timeline* timeline = nullptr;
  FrameSet frames;
  double density = 2;
  bool moves = false;
  bool additive = false;
  bool inLibrary = false;
};

// A clip whose children are being collected.
struct Draft {
  Symbol symbol;
  Point origin;
  // Something in it comes, goes or moves with the frames.
  bool usesFrames = false;
  // The names that code can reach from it, and on which frames.
  std::map<std::string, FrameSet> names;
  // The drawing that will be its next picture.
  std::vector<Piece> run;
  // The context of the run's first piece. It points to the Sheet and Timeline of callers, so the
  // run must be finished before those go out of scope.
  Context runContext;
};

// One name may serve several clips as long as their frames do not overlap: "door" on 1-5 and again
// on 6-10 is accepted, but on 5-10 it fails, naming frame 5.
void claimName(Draft& clip, const std::string& name, const FrameSet& frames,
               const Location& where) {
  FrameSet& taken = clip.names[name];
  if (const FrameSet twice = intersection(taken, frames); !twice.empty()) {
    where.fail("the name \"" + name + "\" is used twice on frame " +
               std::to_string(*twice.begin()));
  }
  taken.insert(frames.begin(), frames.end());
}

// A clip with neither a name nor a class is transparent to code, so the names inside it count as
// the parent's and must be unique there too.
void claimNames(Draft& parent, const Element& element, const Draft& clip, const FrameSet& frames) {
  if (element.has("c:name")) {
    claimName(parent, std::string(element.get("c:name")), frames, element.where);
  } else if (!element.has("c:class")) {
    // A following clip shares the parent's frame numbers, so its names are taken only on the
    // frames they have in common. Any other clip has its own numbering, and its names are taken
    // for as long as it is placed.
    const bool follows = clip.symbol.playback == Playback::Follow;
    for (const auto& [name, on] : clip.names) {
      claimName(parent, name, follows ? intersection(on, frames) : frames, element.where);
    }
  }
}

Playback playbackOf(const Element& clip) {
  if (!clip.has("c:play")) return Playback::Hold;
  return clip.get("c:play") == "loop" ? Playback::Loop : Playback::Once;
}

// Runs after the children were visited, since it relies on usesFrames and rewrites their
// placements.
void setTiming(Draft& clip, const Element& element, const Timeline& timeline) {
  Symbol& symbol = clip.symbol;
  if (element.has("c:frames")) {
    symbol.frameCount = timeline.frameCount;
    symbol.labels = timeline.labels;
    symbol.playback = playbackOf(element);
  } else if (element.has("c:play") || element.has("c:labels")) {
    element.where.fail("c:play and c:labels need c:frames");
  } else if (clip.usesFrames && timeline.frameCount > 1) {
    symbol.frameCount = timeline.frameCount;
    symbol.playback = Playback::Follow;
  } else {
    // The children were placed over the whole surrounding timeline, but a still clip has one
    // frame. In a timeline of 20 frames, their range 1-20 becomes 1-1.
    for (Placement& child : symbol.children) child.frames = {{1, 1}};
  }
}

std::optional<Rect> areaOf(const Element& element, std::string_view name, const Matrix& toMovie,
                           Point origin) {
  const auto rect = rectOf(element, name);
  if (!rect) return std::nullopt;
  // The rectangle goes to movie coordinates first and is then made relative to the origin: with
  // the origin at (100, 50), a corner at (110, 60) becomes (10, 10).
  return (Matrix{.tx = -origin.x, .ty = -origin.y} * toMovie).apply(*rect);
}

Point ownOriginOf(const Element& clip) {
  if (!clip.has("c:field")) return pointOf(clip, "c:origin");
  const Element& text = clip.children.front();
  return {numberOf(text, "x", 0), numberOf(text, "y", 0)};
}

Light::Blend blendOf(const Element& light) {
  const std::string_view blend = light.get("c:light");
  if (blend == "screen") return Light::Blend::Screen;
  return blend == "multiply" ? Light::Blend::Multiply : Light::Blend::Normal;
}

Context contextInside(const Element& group, Context context) {
  context.toMovie = context.toMovie * transformOf(group);
  context.groups.push_back(&group);
  context.density = numberOf(group, "c:density", context.density);
  if (context.density <= 0) failValue(group, "c:density", "above 0");
  if (group.has("c:on")) {
    // Frames only narrow on the way down: c:on="5-20" inside c:on="1-10" leaves 5-10. For a clip
    // with c:frames, c:on still refers to the timeline around it, because draftClip() switches to
    // the clip's own later.
    context.frames = intersection(context.frames, context.timeline->framesOf(group));
  }
  context.inLibrary = context.inLibrary || group.isSet("c:library");
  return context;
}

class Builder {
 public:
  explicit Builder(Sources& sources) : sources_(sources) {}

  Outline build(const Element& root, bool fragment) {
    const Timeline none{.unknown = fragment};
    add(draftClip(root, {.timeline = &none}).symbol);
    return std::move(outline_);
  }

 private:
  // Gives an index rather than a reference, as the vector may reallocate when further symbols are
  // added.
  std::size_t add(Symbol symbol) {
    outline_.movie.symbols.push_back(std::move(symbol));
    return outline_.movie.symbols.size() - 1;
  }

  void visit(const Element& element, const Context& around, Draft& parent) {
    if (element.tag == kFileTag) return visitFile(element, around, parent);
    if (element.tag != kGroupTag) return draw(element, around, parent);

    const Context inside = contextInside(element, around);
    if (element.has("c:on") || element.has("c:keys")) parent.usesFrames = true;
    // In a library only elements with a class are built. Groups without one are still searched for
    // classes, and draw() drops the loose drawing between them.
    if (inside.inLibrary && element.has("c:class")) {
      addToLibrary(element, inside);
    } else if (element.isClip() && !inside.inLibrary) {
      placeClip(element, around.toMovie, inside, parent);
    } else {
      for (const Element& child : element.children) visit(child, inside, parent);
    }
  }

  void visitFile(const Element& file, Context context, Draft& parent) {
    // The pending run belongs to the sheet of the file around this one, and draw() does not
    // compare sheets.
    finishPicture(parent);
    // Takes the matrix from outside the file. The file's own transform is not in it, since the
    // file becomes the first of the groups that go with each piece.
    Sheet sheet{viewBoxOf(file), context.toMovie};
    context.sheet = &sheet;
    context.groups.clear();
    context = contextInside(file, std::move(context));
    for (const Element& child : file.children) {
      if (!child.has("c:light")) continue;
      sheet.lights.push_back(
          std::make_shared<Light>(blendOf(child), artworkOf({{context.groups, &child}}, sheet)));
    }
    for (const Element& child : file.children) {
      if (child.has("c:light")) {
        // The picture copies the sheet's lights when it is finished, so this comes before the
        // erase. With drawing A, light 1, drawing B, light 2, A gets both lights and B only light
        // 2.
        finishPicture(parent);
        sheet.lights.erase(sheet.lights.begin());
      } else {
        visit(child, context, parent);
      }
    }
    finishPicture(parent);
  }

  void draw(const Element& element, const Context& context, Draft& clip) {
    if (context.inLibrary || context.frames.empty()) return;
    // Comparing these two is enough: moves and additive are the same throughout a draft, and a
    // change of sheet finishes the run itself.
    if (context.frames != clip.runContext.frames || context.density != clip.runContext.density) {
      finishPicture(clip);
    }
    if (clip.run.empty()) clip.runContext = context;
    clip.run.push_back({context.groups, &element});
  }

  Artwork artworkOf(const std::vector<Piece>& pieces, const Sheet& sheet) {
    return {writeMarkup(sources_, pieces), sheet.viewBox, sheet.toMovie,
            pieces.front().element->where};
  }

  void finishPicture(Draft& clip) {
    if (clip.run.empty()) return;
    const Context& context = clip.runContext;
    Drawing drawing{artworkOf(clip.run, *context.sheet), context.density, context.moves};
    if (!context.additive) drawing.lights = context.sheet->lights;
    clip.run.clear();

    // The symbol stays empty until its picture exists. Leaves and drawings are pushed together, so
    // equal indices belong together.
    const std::size_t leaf = add({});
    outline_.leaves.push_back({leaf, clip.origin});
    outline_.drawings.push_back(std::move(drawing));
    clip.symbol.children.push_back({.symbol = leaf, .frames = rangesOf(context.frames)});
  }

  Draft draftClip(const Element& element, Context context) {
    const Timeline timeline = element.has("c:frames") ? Timeline::of(element) : *context.timeline;
    context.timeline = &timeline;
    // Starts again with all frames of the timeline; the limits from c:on around the clip apply to
    // its placement in the parent instead.
    context.frames = timeline.allFrames();
    context.moves = context.moves || element.has("c:keys");
    context.additive = context.additive || element.has("c:blend");

    Draft clip{.origin = context.toMovie.apply(ownOriginOf(element))};
    Symbol& symbol = clip.symbol;
    symbol.className = element.get("c:class");
    symbol.hitArea = areaOf(element, "c:hit", context.toMovie, clip.origin);
    symbol.mask = areaOf(element, "c:mask", context.toMovie, clip.origin);
    symbol.solid = element.isSet("c:solid");
    symbol.additive = element.has("c:blend");
    if (element.has("c:field")) {
      symbol.textStyle = textStyleOf({context.groups, &element.children.front()}, context.toMovie);
    } else {
      for (const Element& child : element.children) visit(child, context, clip);
      finishPicture(clip);
    }
    setTiming(clip, element, timeline);
    return clip;
  }

  void placeClip(const Element& element, const Matrix& around, const Context& inside,
                 Draft& parent) {
    if (inside.frames.empty()) return;
    // Puts the drawing that precedes the clip below it in the parent's child list.
    finishPicture(parent);
    Draft clip = draftClip(element, inside);
    claimNames(parent, element, clip, inside.frames);
    // Passes the need for frames upwards; otherwise setTiming() would make the parent a still clip
    // of one frame and this clip would have nothing to follow.
    if (clip.symbol.playback == Playback::Follow) parent.usesFrames = true;

    // Both origins are in movie coordinates, so their difference is the clip's place within its
    // parent.
    const Pose rest{.x = clip.origin.x - parent.origin.x,
                    .y = clip.origin.y - parent.origin.y,
                    .alpha = numberOf(element, "c:alpha", 1)};
    if (rest.alpha < 0 || rest.alpha > 1) failValue(element, "c:alpha", "from 0 to 1");
    parent.symbol.children.push_back({.name = std::string(element.get("c:name")),
                                      .symbol = add(std::move(clip.symbol)),
                                      .frames = rangesOf(inside.frames),
                                      .poses = bakeKeys(element, *inside.timeline, rest, around),
                                      .visible = !element.isSet("c:hidden")});
  }

  void addToLibrary(const Element& element, Context context) {
    // A library class has no surrounding timeline: without its own c:frames it has a single frame.
    const Timeline none;
    context.timeline = &none;
    context.inLibrary = false;
    // Code puts it anywhere, so it may be drawn about a corner of its file.
    context.moves = true;
    const std::string name(element.get("c:class"));
    const std::size_t symbol = add(draftClip(element, std::move(context)).symbol);
    if (!outline_.movie.library.emplace(name, symbol).second) {
      element.where.fail("the library already has a class \"" + name + "\"");
    }
  }

  Sources& sources_;
  Outline outline_;
};

}  // namespace

Outline buildSymbols(Sources& sources, const Element& root, bool fragment) {
  return Builder(sources).build(root, fragment);
}

}  // namespace vurna::art
