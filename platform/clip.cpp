/*
 * Runs the timelines of the display tree and keeps each clip's children in step with its frame. A
 * frame change goes through show, which drops and places children and marks the frame's action as
 * pending; runActions then runs what is pending. The movie's tick makes two passes of this, while
 * jump and addChild do both at once. Children from the art are known by the address of their
 * Placement, so the movie's symbols must stay put while clips exist.
 */
#include "platform/clip.h"

#include <algorithm>
#include <utility>

#include "platform/reel.h"
#include "platform/stage.h"

namespace vurna {
namespace {

// The pictures of the art on a symbol's frame, as each part of it first appears.
void addPictures(const Movie& movie, const Symbol& symbol, int frame,
                 std::vector<std::shared_ptr<const Picture>>& pictures) {
  if (symbol.picture && std::ranges::find(pictures, symbol.picture) == pictures.end()) {
    pictures.push_back(symbol.picture);
  }
  // A part that follows its parent is taken on the same frame, held to its last: on frame 12, a
  // part of 8 frames gives its frame 8. Other parts count as they first appear, on frame 1.
  for (const Placement& child : symbol.children) {
    if (!child.visible || !child.standsOn(frame)) continue;
    const Symbol& part = movie.symbols[child.symbol];
    addPictures(movie, part,
                part.playback == Playback::Follow ? std::min(frame, part.frameCount) : 1, pictures);
  }
}

// For walks whose steps may add or remove children.
std::vector<Clip*> snapshot(const std::vector<std::unique_ptr<Clip>>& children) {
  std::vector<Clip*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

// `toStage` already includes the clip's own pose. A hit area stands for the whole clip, so neither
// picture nor children count beside it.
Rect boundsUnder(const Clip& clip, const Matrix& toStage) {
  const Symbol& symbol = clip.symbol();
  if (symbol.hitArea) return toStage.apply(*symbol.hitArea);
  Rect all = toStage.apply(symbol.pictureArea);
  for (const auto& child : clip.children()) {
    if (child->visible) all = all.united(boundsUnder(*child, toStage * child->pose.matrix()));
  }
  return all;
}

}  // namespace

Clip::Clip(Reel& reel, const Symbol& symbol)
    : reel_(reel),
      symbol_(symbol),
      playing_(symbol.frameCount > 1 &&
               (symbol.playback == Playback::Loop || symbol.playback == Playback::Once)) {}

Clip::~Clip() { reel_.stage().pointer().forget(*this); }

void Clip::armPress(Action handler) {
  onPress = std::move(handler);
  handCursor = true;
}

void Clip::armClick(Action handler) {
  onClick = std::move(handler);
  handCursor = true;
}

void Clip::disarm() {
  onPress = nullptr;
  onClick = nullptr;
  handCursor = false;
}

std::string Clip::frameLabel() const {
  for (const auto& [label, frame] : symbol_.labels) {
    if (frame == frame_) return label;
  }
  return {};
}

void Clip::setFrameAction(int frame, Action action) { frameActions_[frame] = std::move(action); }

void Clip::setFrameAction(std::string_view label, Action action) {
  setFrameAction(frameOf(label), std::move(action));
}

void Clip::stopAt(int frame) {
  // Set before the jump, since the new frame's action runs inside it and may call playFrom, which
  // must have the last word.
  playing_ = false;
  jump(frame);
}

void Clip::stopAt(std::string_view label) { stopAt(frameOf(label)); }

void Clip::foresee(int frame) const {
  std::vector<std::shared_ptr<const Picture>> pictures;
  addPictures(reel_.movie(), symbol_, frame, pictures);
  reel_.stage().foresee(std::move(pictures));
}

void Clip::foresee(std::string_view label) const {
  const auto found = symbol_.labels.find(std::string(label));
  if (found != symbol_.labels.end()) foresee(found->second);
}

void Clip::playFrom(int frame) {
  playing_ = true;
  jump(frame);
}

void Clip::skipFlourishes() {
  for (Clip* child : snapshot(children_)) {
    if (child->symbol_.playback == Playback::Once) child->stopAt(child->symbol_.frameCount);
    child->skipFlourishes();
  }
}

bool Clip::onStage() const {
  return parent_ != nullptr ? parent_->onStage() : this == &reel_.root() && reel_.running();
}

Clip* Clip::find(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
    if (child->name.empty() && child->symbol_.className.empty()) {
      if (Clip* inner = child->find(childName)) return inner;
    }
  }
  return nullptr;
}

Clip& Clip::operator[](std::string_view childName) const {
  if (Clip* child = find(childName)) return *child;
  throw ArtError(describe() + " has no child " + std::string(childName) + " on frame " +
                 std::to_string(frame_));
}

Clip& Clip::addChild(const std::string& className, std::string childName) {
  Clip& child = *children_.emplace_back(std::make_unique<Clip>(reel_, reel_.symbolOf(className)));
  child.name = std::move(childName);
  child.parent_ = this;
  // The parent is set first, as begin may read its frame. Having no placement, the child outlasts
  // the parent's frame changes until code removes it.
  child.begin();
  child.runActions();
  return child;
}

void Clip::removeFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  const auto self = siblings.begin() + static_cast<std::ptrdiff_t>(depth());
  // The place is looked up before the move, because depth compares the pointers held in the list.
  // The reel must keep the clip alive past this call, as the last line still writes to it.
  reel_.bury(std::move(*self));
  siblings.erase(self);
  parent_ = nullptr;
}

std::size_t Clip::depth() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get) -
                                  siblings.begin());
}

void Clip::setDepth(std::size_t depth) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(this->depth());
  const auto to =
      siblings.begin() + static_cast<std::ptrdiff_t>(std::min(depth, siblings.size() - 1));
  // The siblings in between shift by one and keep their order: in A B C D, moving B to 3 gives A C
  // D B, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Clip::raise() { setDepth(SIZE_MAX); }

void Clip::moveTo(Point point) {
  pose.x = point.x;
  pose.y = point.y;
}

void Clip::setScale(double scale) { pose.scaleX = pose.scaleY = scale; }

Matrix Clip::toStage() const {
  return parent_ != nullptr ? parent_->toStage() * pose.matrix() : pose.matrix();
}

Point Clip::fromStage(Point point) const {
  // The pose is relative to the parent, so the parent's matrix is undone, not the clip's own. If
  // that has no inverse, as at scale 0, the point comes back unchanged.
  if (parent_ == nullptr) return point;
  return parent_->toStage().inverted().value_or(Matrix{}).apply(point);
}

Rect Clip::bounds() const { return boundsUnder(*this, toStage()); }

bool Clip::overlaps(const Clip& other) const {
  return !bounds().intersected(other.bounds()).empty();
}

void Clip::animateTo(const TweenTarget& target, double seconds, Action done) {
  // On a reel that is not running the tween is dropped and `done` is not called.
  if (!reel_.running()) return;
  reel_.stage().scheduler().animate(&reel_, pose, target, seconds * 1000, std::move(done));
}

void Clip::stopAnimating() { reel_.stage().scheduler().stopAnimating(pose); }

void Clip::startDragging() { reel_.stage().pointer().drag(this); }

void Clip::stopDragging() { reel_.stage().pointer().drag(nullptr); }

void Clip::advance() {
  // Children first: those that this frame makes must show their frame 1.
  for (const auto& child : children_) child->advance();
  if (!playing_) return;
  // Wraps round: of 5 frames, 4 leads to 5 and 5 to 1.
  show(frame_ % symbol_.frameCount + 1);
  if (symbol_.playback == Playback::Once && frame_ == symbol_.frameCount) playing_ = false;
}

void Clip::runActions() {
  // The mark is cleared first, so that an action which jumps can set it anew. It is cleared even
  // when the reel is not running, so that action does not run later.
  if (std::exchange(actionPending_, false) && reel_.running()) {
    if (const auto found = frameActions_.find(frame_); found != frameActions_.end()) {
      // A copy, because the action may replace the very entry it runs from.
      const Action action = found->second;
      action();
    }
  }
  const bool wasOnStage = onStage();
  for (Clip* child : snapshot(children_)) {
    // An action may have taken a later sibling off the stage, or this whole branch.
    if (child->parent_ == this && onStage() == wasOnStage) child->runActions();
  }
}

bool Clip::anyPlaying() const {
  return playing_ || std::ranges::any_of(children_, &Clip::anyPlaying);
}

void Clip::begin() {
  // Bound before show places the art's children, so a behaviour cannot find them yet. Frame
  // actions set here are still in time for the first frame, which show only marks as pending.
  reel_.bind(*this);
  show(symbol_.playback == Playback::Follow && parent_ != nullptr ? parent_->frame_ : 1);
}

void Clip::jump(int frame) {
  if (frame < 1 || frame > symbol_.frameCount) {
    throw ArtError(describe() + " has no frame " + std::to_string(frame));
  }
  if (frame == frame_) return;
  show(frame);
  runActions();
}

void Clip::show(int frame) {
  frame_ = frame;
  actionPending_ = true;
  for (Clip* child : snapshot(children_)) {
    if (child->placement_ != nullptr && !child->placement_->standsOn(frame)) {
      child->removeFromParent();
    }
  }
  for (const Placement& placement : symbol_.children) {
    if (placement.standsOn(frame)) place(placement);
  }
}

void Clip::place(const Placement& placement) {
  const bool keyed = placement.poses.size() > 1;
  // Keyframes hold one pose for each frame of the parent: frame 7 reads poses[6]. A single pose is
  // applied only when the child is made, so a later move by code lasts.
  const Pose& poseNow = placement.poses[keyed ? static_cast<std::size_t>(frame_ - 1) : 0];

  const auto standing = std::ranges::find(children_, &placement, &Clip::placement_);
  if (standing != children_.end()) {
    Clip& child = **standing;
    if (keyed) child.pose = poseNow;
    if (child.symbol_.playback == Playback::Follow) child.show(frame_);
    return;
  }

  // Keeps the art in the order of its placements and below what code added: with 0 and 2 standing,
  // 1 goes between them. Comparing addresses relies on the placements lying in one array.
  const auto above = std::ranges::find_if(children_, [&](const auto& sibling) {
    return sibling->placement_ == nullptr || sibling->placement_ > &placement;
  });
  Clip& child = **children_.insert(
      above, std::make_unique<Clip>(reel_, reel_.movie().symbols[placement.symbol]));
  child.name = placement.name;
  child.pose = poseNow;
  child.visible = placement.visible;
  child.parent_ = this;
  child.placement_ = &placement;
  child.begin();
}

int Clip::frameOf(std::string_view label) const {
  const auto found = symbol_.labels.find(std::string(label));
  if (found == symbol_.labels.end()) {
    throw ArtError(describe() + " has no label " + std::string(label));
  }
  return found->second;
}

std::string Clip::describe() const { return "clip \"" + name + "\" (" + symbol_.className + ")"; }

}  // namespace vurna
