/*
 * Paints one moment of a compiled movie into a PNG with cairo. writePreview sets up a canvas in
 * the movie's units, and Painter walks the tree of symbols from the root, handing each clip a
 * State with its parent's matrix, frame and alpha. On the way back up, each clip returns the box
 * in which it takes the pointer, and the boxes of named clips are collected. These can be outlined
 * only when all painting is done, so that nothing covers them.
 */
#include "tools/compiler/preview.h"

#include "tools/compiler/encoding.h"
#include "tools/compiler/values.h"

namespace vurna {
namespace {

// Pixels to a unit of the movie: a view box 400 units wide gives a picture of 600 pixels.
constexpr double kDensity = 1.5;

// The area is in the movie's units, with the matrices of all parents already applied.
struct HitBox {
  std::string name;
  Rect area;
};

// What a clip inherits from its parent.
struct State {
  // Takes the clip's own units to the movie's. The State is passed by value, so what one child
  // changes does not reach its siblings.
  Matrix toMovie;
  int frame = 1;
  double alpha = 1;
  bool additive = false;
};

class Painter {
 public:
  Painter(const Movie& movie, const PreviewOptions& options, cairo_t* canvas)
      : movie_(movie), options_(options), canvas_(canvas) {}

  void paintMovie() {
    paint(movie_.root(), "root", {});
    // Library classes are painted over the root, each with a fresh State, so they stand at the
    // movie's origin.
    for (const auto& [name, symbol] : movie_.library) {
      if (options_.frames.contains(name)) paint(movie_.symbols[symbol], name, {});
    }
    if (options_.outlineHits) {
      for (const HitBox& hit : hits_) outline(hit);
    }
  }

 private:
  // Decides which frame a clip shows. A following clip takes its parent's; otherwise the first
  // entry found counts, by instance name, then class, then "once". A label is tried before a
  // number, and numbers are kept within the timeline: with 10 frames, "15" shows frame 10 and "0"
  // frame 1. With no entry, a play-once timeline shows its last frame and others their first.
  int frameOf(const Symbol& symbol, const std::string& name, int parentFrame) const {
    if (symbol.playback == Playback::Follow) return parentFrame;
    const bool once = symbol.playback == Playback::Once;
    for (const std::string& key : {name, symbol.className, std::string(once ? "once" : "")}) {
      const auto chosen = options_.frames.find(key);
      if (chosen == options_.frames.end()) continue;
      if (symbol.labels.contains(chosen->second)) return symbol.labels.at(chosen->second);
      const auto number = art::parseInteger(chosen->second);
      if (!number) throw std::runtime_error(key + " has no label \"" + chosen->second + "\"");
      return std::clamp(*number, 1, symbol.frameCount);
    }
    return once ? symbol.frameCount : 1;
  }

  // Returns the box in which the clip takes the pointer.
  Rect paint(const Symbol& symbol, const std::string& name, State state) {
    // A clip squashed to nothing has no inverse matrix. Cairo would take such a matrix as an error
    // and draw nothing more, so the clip is left out before the canvas is touched.
    if (!state.toMovie.inverted()) return {};
    state.frame = frameOf(symbol, name, state.frame);
    state.additive = state.additive || symbol.additive;

    // The matching restore lifts the clip of the mask again, which would otherwise cut off
    // whatever is painted next.
    cairo_save(canvas_);
    if (symbol.mask) {
      addRectangle(state.toMovie.apply(*symbol.mask));
      cairo_clip(canvas_);
    }
    if (symbol.picture) paintPicture(symbol, state);
    if (symbol.textStyle) paintField(*symbol.textStyle, name, state);
    Rect bounds = state.toMovie.apply(symbol.pictureArea);
    for (const Placement& child : symbol.children) {
      if (child.standsOn(state.frame)) bounds = bounds.united(paintChild(child, state));
    }
    cairo_restore(canvas_);

    // The mask limits the box as it limits what shows, but a hit area replaces the box altogether,
    // mask or not.
    if (symbol.mask) bounds = bounds.intersected(state.toMovie.apply(*symbol.mask));
    return symbol.hitArea ? state.toMovie.apply(*symbol.hitArea) : bounds;
  }

  Rect paintChild(const Placement& child, State state) {
    if (!child.visible && !options_.showHidden) return {};
    // A single pose holds for all frames; otherwise there is one per frame, counted from 1. The
    // frame is still the parent's here, as paint picks the child's own afterwards.
    const Pose& pose = child.poses[child.poses.size() == 1 ? 0 : state.frame - 1];
    state.toMovie = state.toMovie * pose.matrix();
    // With showHidden, a pose that is fully clear keeps the parent's alpha so that it can be seen.
    // Under a parent at 0.5, a pose at 0.5 gives 0.25, and one at 0 gives 0.5 instead of 0.
    if (pose.alpha > 0 || !options_.showHidden) state.alpha *= pose.alpha;
    const Rect bounds = paint(movie_.symbols[child.symbol], child.name, state);
    if (!child.name.empty() && !bounds.empty()) hits_.push_back({child.name, bounds});
    return bounds;
  }

  void paintPicture(const Symbol& leaf, const State& state) {
    const Picture& picture = *leaf.picture;
    const Rect& area = leaf.pictureArea;
    art::Image image = art::decodePicture(picture);
    // The surface shares the image's pixels, so the image is declared first and outlives it.
    const art::Surface surface = image.surface();
    cairo_save(canvas_);
    // Takes pixels to the area they cover: 200 pixels over 100 units are half a unit each.
    transform(state.toMovie * Matrix{area.width / picture.width, 0, 0, area.height / picture.height,
                                     area.x, area.y});
    addRectangle(image.box().area(1));
    cairo_clip(canvas_);
    cairo_set_source_surface(canvas_, surface.get(), 0, 0);
    // Repeats the outermost pixels, so that smoothing at the border does not mix in clear ones.
    // The clip above keeps the repeats from showing outside the picture.
    cairo_pattern_set_extend(cairo_get_source(canvas_), CAIRO_EXTEND_PAD);
    cairo_set_operator(canvas_, state.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(canvas_, state.alpha);
    cairo_restore(canvas_);
  }

  // A field has no text until code sets it, so it shows its name.
  void paintField(const TextStyle& style, const std::string& name, const State& state) {
    // Picks one byte of the colour, with red highest: 0xFF8000 gives 1, about 0.5 and 0.
    const auto channel = [&](int shift) { return (style.colour >> shift & 0xFF) / 255.0; };
    transform(state.toMovie);
    cairo_select_font_face(canvas_, "serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas_, style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(canvas_, name.c_str(), &extents);
    // The anchor's value counts half widths: 0 starts the text at the origin, 1 centres it there
    // and 2 ends it there.
    cairo_move_to(canvas_, -extents.x_advance * static_cast<int>(style.anchor) / 2, 0);
    cairo_set_source_rgba(canvas_, channel(16), channel(8), channel(0), state.alpha);
    cairo_show_text(canvas_, name.c_str());
    // Showing text leaves a current point behind, and cairo_restore does not bring back the path.
    cairo_new_path(canvas_);
  }

  void outline(const HitBox& hit) {
    cairo_set_source_rgb(canvas_, 0.2, 1, 0.4);
    cairo_set_line_width(canvas_, 1);
    addRectangle(hit.area);
    cairo_stroke(canvas_);
    cairo_set_font_size(canvas_, 10);
    cairo_move_to(canvas_, hit.area.x + 2, hit.area.y + 10);
    cairo_show_text(canvas_, hit.name.c_str());
  }

  void addRectangle(const Rect& r) { cairo_rectangle(canvas_, r.x, r.y, r.width, r.height); }

  void transform(const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(canvas_, &matrix);
  }

  const Movie& movie_;
  const PreviewOptions& options_;
  cairo_t* canvas_;
  std::vector<HitBox> hits_;
};

}  // namespace

void writePreview(const Compilation& compilation, const PreviewOptions& options,
                  const std::filesystem::path& png) {
  art::Image image(art::PixelBox::of(compilation.viewBox, kDensity));
  const art::Surface surface = image.surface();
  const art::Canvas canvas(cairo_create(surface.get()), cairo_destroy);
  cairo_set_source_rgb(canvas.get(), 0.2, 0.2, 0.22);
  cairo_paint(canvas.get());
  // Cairo applies the later call first, so units are scaled and then shifted by whole pixels. With
  // a view box from x = 100, left is 150, and x = 100 lands on pixel 0.
  cairo_translate(canvas.get(), -image.box().left, -image.box().top);
  cairo_scale(canvas.get(), kDensity, kDensity);
  Painter(compilation.movie, options, canvas.get()).paintMovie();
  // A cairo context keeps its first error, so one check here covers all the painting.
  if (cairo_status(canvas.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(png.string() + ": cannot be written");
  }
}

}  // namespace vurna
