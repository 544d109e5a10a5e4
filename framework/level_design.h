// A level's design sheet: the rows that make it one level and not another.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/art_probe.h"
#include "framework/state_store.h"
#include "platform/clip.h"

namespace vurna {

class LevelRoot;

// Piece numbers.
using Pieces = std::vector<int>;

// Hotspot mcN opens view N.
struct Hotspot {
  int hotspot;
  // Shown once all of these are set,
  Flags after;
  // and gone once all of these are. With none, it stays for good.
  Flags until;
};

// Scenes lie side by side in the order of their rows; the arrows lead to the neighbours.
struct Scene {
  std::string label;
  std::vector<Hotspot> hotspots;
  // Items that lie in the scene itself.
  Pieces pickSpots;
  // Once this is set, arriving leaves the backdrop and the input blocker as they are.
  std::optional<Flag> keepsBackdropOnce;
};

// An item is dragged onto a target, unless it has a view of its own or is a unit of a stack.
struct Item {
  int piece;
  // Its fly-in picture on the scene where it is picked.
  std::string picture;
  // The view that a click on it opens.
  int num = 0;
  // Until this is set, closing that view scrolls to the icon and sends it to `refreshFrame`.
  std::optional<Flag> refreshUntil;
  int refreshFrame = 3;
};

// What a rule does to its target's timeline.
struct Jump {
  int frame = 0;
  bool plays = false;

  void apply(Clip& clip) const {
    if (frame != 0) plays ? clip.playFrom(frame) : clip.stopAt(frame);
  }
};

constexpr Jump playFrom(int frame) { return {frame, true}; }
constexpr Jump stopAt(int frame) { return {frame, false}; }

// Like items that count into one icon, named after the first, and fill the parts of one board.
// The k-th unit placed sets the Hit flag of the k-th member, whichever pickup it came from.
struct Stack {
  int stack;
  Pieces members;
  int view;
  std::string board;
  // From the last unit to the board's `finish`.
  int delayMs = 500;
  Jump finish = stopAt(2);

  Flag completion() const { return a(10 + stack); }
  // The name of the clip that stands for a unit while it is dragged.
  std::string proxy() const { return numbered("dum", stack); }
};

struct ClueView {
  int view;
  Flag sets;
};

// A view that is reached from another, and whose button `bk` leads back there.
struct SubView {
  int view;
  int framenumm;
};

// The behaviour of a class of clips. Any row serves that has
//   void bind(Clip&, LevelRoot&) const   to give a new clip its frame actions, and
//   void expect(const ArtProbe&) const   to say what they need of the clip's art.
// Rows live as long as their level, so frame actions may capture `this`.
struct Kind {
  template <typename Row>
  Kind(Row row) : Kind(std::make_shared<const Row>(std::move(row)), 0) {}

  std::function<void(Clip&, LevelRoot&)> bind;
  std::function<void(const ArtProbe&)> expect;

 private:
  template <typename Row>
  Kind(const std::shared_ptr<const Row>& row, int /*shared*/)
      : bind([row](Clip& clip, LevelRoot& level) { row->bind(clip, level); }),
        expect([row](const ArtProbe& art) { row->expect(art); }) {}
};

// What letting go of an item over a target does. Any row serves that has `piece`, `view`, `target`,
//   void drop(Clip& item, Clip& target, LevelRoot&) const   for when the two overlap, and
//   void expect(const ArtProbe& target) const.
struct DropRule {
  template <typename Row>
  DropRule(const Row& row)
      : piece(row.piece),
        view(row.view),
        target(row.target),
        drop([row](Clip& item, Clip& onto, LevelRoot& level) { row.drop(item, onto, level); }),
        expect([row](const ArtProbe& art) { row.expect(art); }) {}

  int piece;
  int view;
  std::string target;
  std::function<void(Clip&, Clip&, LevelRoot&)> drop;
  std::function<void(const ArtProbe&)> expect;
};

struct LevelDesign {
  // The page that the hint button opens.
  std::string walkthrough;
  // The puzzle arrays that don't start with every entry 1.
  std::map<arr, PuzzleArray> arrays;
  std::vector<Scene> scenes;
  std::vector<Item> items;
  std::vector<Stack> stacks;
  std::vector<ClueView> clueViews;
  std::vector<SubView> subViews;
  std::vector<DropRule> drops;
  // By the artists' class names.
  std::map<std::string, Kind> clips;

  const Item& item(int piece) const;
  // Null for an item that is no unit of a stack.
  const Stack* stackOf(int piece) const;
};

}  // namespace vurna
