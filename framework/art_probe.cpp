/*
 * Walks a movie's symbols without playing them. Each step returns a new probe for one symbol on
 * one frame, leaving the old one as it was. A failed step records its fault and returns a probe
 * with a null symbol, on which further steps do nothing, so a chain reports just the first thing
 * it misses. Probes share the caller's fault list and point into its movie, so both must outlive
 * them.
 */
#include "framework/art_probe.h"

#include <algorithm>
#include <utility>

#include "platform/clip.h"

namespace vurna {
namespace {

// A null placement means nothing was found; frame is the one the child itself would be on.
struct Found {
  const Placement* placement = nullptr;
  int frame = 1;
};

// Finds what Clip::find would, on a clip that has just arrived at the frame.
Found find(const Movie& movie, const Symbol& parent, int frame, std::string_view name) {
  // Searches depth first in placement order, so a match inside an earlier nameless child comes
  // before a direct match further on.
  for (const Placement& placement : parent.children) {
    if (!placement.standsOn(frame)) continue;
    const Symbol& child = movie.symbols[placement.symbol];
    // With the parent on frame 5, a child that follows it is on 5 as well, and another has just
    // started on 1.
    const int childFrame = child.playback == Playback::Follow ? frame : 1;
    if (placement.name == name) return {&placement, childFrame};
    // Only children with neither a name nor a class are looked through; what lies in other clips
    // must be reached by a path.
    if (placement.name.empty() && child.className.empty()) {
      if (const Found inner = find(movie, child, childFrame, name); inner.placement) return inner;
    }
  }
  return {};
}

// A frame of 0 stands for any frame.
bool everHolds(const Movie& movie, const Symbol& parent, int frame, std::string_view name) {
  // A child that doesn't follow its parent plays by itself and may reach any frame, so the search
  // goes on in it with 0. Unlike find, this enters named clips too, except zoom_mc, whose views
  // are checked as places of their own.
  return std::ranges::any_of(parent.children, [&](const Placement& placement) {
    const Symbol& child = movie.symbols[placement.symbol];
    return (frame == 0 || placement.standsOn(frame)) &&
           (placement.name == name ||
            (placement.name != "zoom_mc" &&
             everHolds(movie, child, child.playback == Playback::Follow ? frame : 0, name)));
  });
}

}  // namespace

ArtProbe::ArtProbe(const Movie& movie, const Symbol* symbol, std::string path,
                   std::vector<std::string>& faults)
    : movie_(&movie), symbol_(symbol), path_(std::move(path)), faults_(&faults) {
  if (symbol == nullptr) faults.push_back(path_ + " is not in the movie");
}

ArtProbe ArtProbe::on(int frame) const {
  // The last frame itself is allowed: with 6 frames, on(6) passes and on(7) fails.
  if (symbol_ != nullptr && frame > symbol_->frameCount)
    return fail(numbered("has no frame ", frame));
  ArtProbe moved = *this;
  moved.frame_ = frame;
  return moved;
}

ArtProbe ArtProbe::on(const std::string& label) const {
  if (symbol_ == nullptr) return *this;
  const auto found = symbol_->labels.find(label);
  return found == symbol_->labels.end() ? fail("has no label " + label) : on(found->second);
}

ArtProbe ArtProbe::child(std::string_view path) const {
  if (symbol_ == nullptr) return *this;
  if (const auto dot = path.find('.'); dot != std::string_view::npos) {
    // Splits at the first dot and recurses. If "mc" is missing in "mc.a7", the second lookup is
    // made on a lost probe and adds no fault.
    return child(path.substr(0, dot)).child(path.substr(dot + 1));
  }
  const Found found = find(*movie_, *symbol_, frame_, path);
  if (found.placement == nullptr) {
    return fail("has no child " + std::string(path) + numbered(" on frame ", frame_));
  }
  ArtProbe inner = *this;
  inner.symbol_ = &movie_->symbols[found.placement->symbol];
  inner.placement_ = found.placement;
  // Later lookups in the child start from the frame it would show here, not from the parent's.
  inner.frame_ = found.frame;
  inner.path_ += "." + std::string(path);
  return inner;
}

std::vector<ArtProbe> ArtProbe::children(std::string_view family, int count) const {
  std::vector<ArtProbe> all;
  // Each child is looked up from this same probe, so one that is missing doesn't hide the next.
  for (int k = 1; k <= count; ++k) all.push_back(child(numbered(family, k)));
  return all;
}

void ArtProbe::hasFrames(int count) const { on(count); }

void ArtProbe::hasLabel(const std::string& label, int frame) const {
  const ArtProbe there = on(label);
  // A missing label has already been reported by on(), which leaves a null symbol.
  if (there.symbol_ != nullptr && there.frame_ != frame) {
    fail("needs its label " + label + numbered(" on frame ", frame));
  }
}

void ArtProbe::startsTransparent() const {
  // A probe made straight from a symbol has no placement, so there is nothing to test. Any alpha
  // below 1 passes.
  if (symbol_ != nullptr && placement_ != nullptr &&
      (placement_->poses.size() > 1 || placement_->poses.front().alpha >= 1)) {
    fail("must start transparent, and have no keyframes of its own");
  }
}

bool ArtProbe::holds(std::string_view name) const {
  return symbol_ != nullptr && everHolds(*movie_, *symbol_, frame_, name);
}

ArtProbe ArtProbe::fail(const std::string& fault) const {
  faults_->push_back(path_ + " " + fault);
  ArtProbe lost = *this;
  lost.symbol_ = nullptr;
  return lost;
}

}  // namespace vurna
