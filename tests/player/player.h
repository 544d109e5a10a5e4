// Plays a level as a person does: by the pointer alone, on what the stage shows.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "framework/level_root.h"
#include "tests/support/headless_game.h"

namespace vurna {

// The player could not do what the route says, or a person would have had trouble doing it.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A view by its number, or a scene by its label.
using Place = std::variant<int, std::string>;

class Player {
 public:
  // The smallest square that a finger hits reliably.
  static constexpr double kFingerSize = 44;

  explicit Player(HeadlessGame& game) : game_(game) {}

  // For onlookers. With `onFrame` set, time passes in frames of a 60 Hz display.
  std::function<void(Point pressAt, const Clip& target)> beforeInput;
  std::function<void()> afterInput;
  std::function<void()> onFrame;
  // How long a tap holds the pointer down. A person's takes about a tenth of a second.
  double holdMs = 0;

  HeadlessGame& game() const { return game_; }
  const LevelRoot& level() const;
  bool has(Flag flag) const { return level().main[flag]; }
  bool hasWon() const { return level().root().frameLabel() == "play_again_bg"; }

  // A clip anywhere in the open view, or else in the scene. "mc.a2" is the child a2 of such a clip.
  const Clip& see(std::string_view path) const;

  // Each of these ends when the stage is still again.
  void go(const Place& place);
  void tap(const Clip& target);
  void tap(std::string_view path) { tap(see(path)); }
  // Scrolls the bar to the item, which may be any member of a stack, and drags it onto the target.
  void drag(int piece, const Clip& target);
  void settle();

  void wait(double ms);

 private:
  void closeView();
  void walkTo(const std::string& scene);
  void openView(int view);
  const Clip& scrollTo(int piece);
  // The middle of the target, once sure that it is there to be hit.
  Point aimAt(const Clip& target) const;
  void release(Point at);

  HeadlessGame& game_;
};

}  // namespace vurna
