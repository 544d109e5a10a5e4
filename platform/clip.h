// A node of the display tree: a timeline of frames, with children that come and go by frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/movie.h"
#include "platform/scheduler.h"

namespace vurna {

class Reel;

// Code named a child, frame, label or class that the movie does not have.
class ArtError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct Glow {
  std::uint32_t colour = 0xFFFFFF;
  double blurX = 0;
  double blurY = 0;
  double strength = 1;

  bool operator==(const Glow&) const = default;
};

// One of a numbered family of instance names: numbered("a", 3) is "a3".
inline std::string numbered(std::string_view family, int number) {
  return std::string(family) + std::to_string(number);
}

// A clip that leaves the stage stays valid for as long as any handler, delay or tween of its movie
// is under way. So callbacks simply capture clips by reference.
class Clip {
 public:
  Clip(Reel& reel, const Symbol& symbol);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  std::string name;
  // A child with keyframes gets its pose from them whenever its parent changes frame.
  Pose pose;
  bool visible = true;
  // Off, neither this clip nor any inside it reacts to the pointer.
  bool inputEnabled = true;
  bool handCursor = false;
  // Drawn above the rest of its movie, and free of the masks around it.
  bool floating = false;
  std::optional<Glow> glow;
  // What a text field shows.
  std::string text;
  // Whatever code wants to note on this instance, by name.
  std::map<std::string, std::variant<double, std::string>> values;

  Action onPress;
  // A press and a release on this same clip.
  Action onClick;
  Action onHoverIn;
  Action onHoverOut;

  // A handler together with the hand cursor.
  void armPress(Action handler);
  void armClick(Action handler);
  void disarm();

  Reel& reel() const { return reel_; }
  const Symbol& symbol() const { return symbol_; }

  int frameNumber() const { return frame_; }
  // Empty on a frame that has none.
  std::string frameLabel() const;
  bool playing() const { return playing_; }
  // Runs on every arrival at the frame, before the actions of the children that the arrival makes.
  void setFrameAction(int frame, Action action);
  void setFrameAction(std::string_view label, Action action);
  void stop() { playing_ = false; }
  // A jump runs the new frame's action before it returns; a jump to the frame shown runs nothing.
  void stopAt(int frame);
  void stopAt(std::string_view label);
  void playFrom(int frame);
  // Tells the stage that this clip is about to show that frame, so that its pictures can be got
  // ready beforehand: those of the art standing on it, as each part of it first appears.
  void foresee(int frame) const;
  // Foresees nothing for a label that the clip does not have.
  void foresee(std::string_view label) const;
  // Puts the play-once timelines inside this clip on their last frame.
  void skipFlourishes();

  Clip* parent() const { return parent_; }
  bool onStage() const;
  // Bottom first.
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  // Looks through children that have neither name nor class, which are only the art's grouping.
  Clip* find(std::string_view childName) const;
  // As find, for a child that must be there.
  Clip& operator[](std::string_view childName) const;
  // Makes a clip of a library class as the topmost child.
  Clip& addChild(const std::string& className, std::string childName);
  void removeFromParent();
  // The place among its siblings, 0 at the bottom.
  std::size_t depth() const;
  void setDepth(std::size_t depth);
  void raise();

  Point position() const { return {pose.x, pose.y}; }
  void moveTo(Point point);
  void setScale(double scale);
  Matrix toStage() const;
  // A point of the stage in the coordinates that this clip's position is given in.
  Point fromStage(Point point) const;
  // The upright box around the clip on the stage.
  Rect bounds() const;
  bool overlaps(const Clip& other) const;

  void animateTo(const TweenTarget& target, double seconds, Action done = {});
  void stopAnimating();
  // Keeps the clip's origin on the pointer.
  void startDragging();
  void stopDragging();

 private:
  friend class Reel;

  // A movie frame is two passes over the tree: every clip advances, then the actions run.
  void advance();
  void runActions();
  bool anyPlaying() const;

  // Binds the clip to its behaviour and shows frame 1.
  void begin();
  void jump(int frame);
  void show(int frame);
  void place(const Placement& placement);
  int frameOf(std::string_view label) const;
  std::string describe() const;

  Reel& reel_;
  const Symbol& symbol_;
  Clip* parent_ = nullptr;
  // Null for a clip that code made.
  const Placement* placement_ = nullptr;
  std::vector<std::unique_ptr<Clip>> children_;
  std::map<int, Action> frameActions_;
  int frame_ = 1;
  bool playing_;
  bool actionPending_ = false;
};

}  // namespace vurna
