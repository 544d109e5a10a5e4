/*
 * Flattens the clips of every reel into one list, bottom first, so that a renderer can draw it in
 * order. collect walks down the tree and hands what each clip inherits to its children; append
 * adds a finished op and, if it is an opaque picture, has leaveOut drop or cut the ops already in
 * that list. Floating clips gather in a list of their own, which goes on top of their reel and
 * under the next one.
 */
#include "platform/display_list.h"

#include <utility>

#include "platform/stage.h"

namespace vurna {
namespace {

// In the stage's units. The pixels along a picture's edge may be only partly covered.
constexpr double kSoftEdge = 2;
constexpr double kWorthCutting = 100 * 100;

// The width of a text is not known here, so its whole mask counts.
Rect extent(const DrawOp& op) {
  return op.picture ? op.toStage.apply(op.area).intersected(op.mask) : op.mask;
}

// Turned or skewed, a picture would leave the corners of its upright box bare.
bool hidesWhatIsBeneath(const DrawOp& op) {
  return op.picture && op.picture->opaque && op.alpha >= 1 && !op.additive && op.toStage.b == 0 &&
         op.toStage.c == 0;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

double areaOf(const Rect& rect) { return rect.width * rect.height; }

// Draws only the strips of `op` that lie around the hole.
void appendAround(const DrawOp& op, const Rect& hole, DisplayList& list) {
  const Rect& all = op.mask;
  // The strips do not overlap, so a translucent op is not drawn twice anywhere. A mask of 0, 0,
  // 100, 100 with the hole 20, 30, 50, 40 gives a top and bottom of 100 by 30 and sides of 20 by
  // 40 and 30 by 40.
  for (const Rect& strip : {Rect{all.x, all.y, all.width, hole.y - all.y},
                            Rect{all.x, hole.y, hole.x - all.x, hole.height},
                            Rect{hole.right(), hole.y, all.right() - hole.right(), hole.height},
                            Rect{all.x, hole.bottom(), all.width, all.bottom() - hole.bottom()}}) {
    DrawOp part = op;
    part.mask = all.intersected(strip);
    if (!extent(part).empty()) list.push_back(std::move(part));
  }
}

// A close-up hides most of a scene and its backdrop, and filling pixels is what a frame costs.
void leaveOut(const Rect& covered, DisplayList& list) {
  const Rect hole{covered.x + kSoftEdge, covered.y + kSoftEdge, covered.width - 2 * kSoftEdge,
                  covered.height - 2 * kSoftEdge};
  for (DrawOp& below : std::exchange(list, {})) {
    const Rect shown = extent(below);
    if (inside(shown, covered)) continue;
    if (below.picture && areaOf(shown.intersected(hole)) > kWorthCutting) {
      appendAround(below, hole, list);
    } else {
      list.push_back(std::move(below));
    }
  }
}

void append(DrawOp op, DisplayList& list) {
  const Rect covered = extent(op);
  if (covered.empty()) return;
  if (hidesWhatIsBeneath(op)) leaveOut(covered, list);
  list.push_back(std::move(op));
}

// `state` is what the clip inherits. Floating clips go to `floating`, everything else to `list`.
void collect(const Clip& clip, DrawOp state, DisplayList& list, DisplayList& floating) {
  if (!clip.visible || clip.pose.alpha <= 0) return;
  const Symbol& symbol = clip.symbol();
  state.toStage = state.toStage * clip.pose.matrix();
  state.alpha *= clip.pose.alpha;
  state.additive = state.additive || symbol.additive;
  if (clip.glow) state.glow = clip.glow;
  // Comes before the clip's own mask, which still applies to a floating clip.
  if (clip.floating) state.mask = kStageArea;
  if (symbol.mask) state.mask = state.mask.intersected(state.toStage.apply(*symbol.mask));

  DisplayList& own = clip.floating ? floating : list;
  // A picture or text ends the walk, so children of such a clip are not drawn.
  if (symbol.picture) {
    state.picture = symbol.picture;
    state.area = symbol.pictureArea;
    append(std::move(state), own);
  } else if (symbol.textStyle) {
    state.text = clip.text;
    state.textStyle = *symbol.textStyle;
    state.font = clip.reel().movie().font;
    if (!clip.text.empty()) append(std::move(state), own);
  } else {
    for (const auto& child : clip.children()) collect(*child, state, own, floating);
  }
}

}  // namespace

DisplayList displayList(const Stage& stage) {
  DisplayList list;
  for (const Reel* reel : stage.reels()) {
    DisplayList floating;
    collect(reel->root(), {}, list, floating);
    list.insert(list.end(), floating.begin(), floating.end());
  }
  return list;
}

}  // namespace vurna
