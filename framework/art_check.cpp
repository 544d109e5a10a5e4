/*
 * Compares a level's design with its movie and gathers every mismatch as a line of text. The
 * checks walk the movie with ArtProbe, and all probes write to the one list in ArtCheck, so a
 * missing clip doesn't stop the checks after it. Most checks go from the design to the movie;
 * checkClasses also goes the other way, from the movie's symbols to the design.
 */
#include "framework/art_check.h"

#include <algorithm>

#include "framework/inventory_bar.h"
#include "framework/level_root.h"

namespace vurna {
namespace {

class ArtCheck {
 public:
  ArtCheck(const LevelDesign& design, const Movie& movie) : design_(design), movie_(movie) {}

  // Meant for one call per object, because faults_ is not cleared between runs.
  std::vector<std::string> run() {
    checkInterface();
    for (const Scene& scene : design_.scenes) checkScene(scene);
    checkItems();
    checkViews();
    checkClasses();
    return faults_;
  }

 private:
  ArtProbe root() { return {movie_, &movie_.root(), "root", faults_}; }
  // A view's number is its frame in zoom_mc, which is looked up on the root's frame 2: view(3) is
  // zoom_mc on frame 3.
  ArtProbe view(int number) { return root().on(2).child("zoom_mc").on(number); }

  // Piece 7 is looked up as "object7", the name under which InventoryBar creates its icon. A
  // missing entry passes null, and the probe's constructor reports it.
  ArtProbe icon(int piece) {
    const std::string name = numbered("object", piece);
    const auto found = movie_.library.find(name);
    return {movie_, found == movie_.library.end() ? nullptr : &movie_.symbols[found->second], name,
            faults_};
  }

  void checkInterface() {
    const ArtProbe start = root().on(2);
    start.child("speedControl").children("a", InventoryBar::kSlots);
    for (const char* name : {"speedControl.adObj", "speedControl.left", "speedControl.right",
                             "hide_mc", "hide_mc1", "leftbtn", "rightbtn"}) {
      start.child(name);
    }
    start.child("mute_mc").hasFrames(2);
    start.child("btow").hasFrames(6);
    start.child("wtob").hasFrames(5);
    view(kNoView + 1);
    // The result is dropped on purpose: looking up the label is the whole check.
    root().on("gotoPage");
    for (const char* name : {"nxt_level_btn", "levl_slct_btn", "btow", "wtob"}) {
      root().on("play_again_bg").child(name);
    }
    for (const std::string id : {"bgsnd", "collect", "fix", "click"}) {
      if (!movie_.sounds.contains(id)) faults_.push_back("sound " + id + " is not in the movie");
    }
  }

  // An item can be offered on the scene itself or in the view of one of its hotspots. Either way
  // its picture must stand on the scene, because InventoryBar takes it from the root to fly it
  // into the bar.
  void checkScene(const Scene& scene) {
    const ArtProbe art = root().on(scene.label);
    std::vector<ArtProbe> places{art};
    for (const Hotspot& hotspot : scene.hotspots) {
      art.child(numbered("mc", hotspot.hotspot));
      places.push_back(view(hotspot.hotspot));
      places.back().child("close_mc");
    }
    for (const int piece : scene.pickSpots) art.child(numbered("obj", piece));
    // Dragging looks up the proxies on the root whatever the scene, so each scene needs all of
    // them.
    for (const Stack& stack : design_.stacks) art.child(stack.proxy());
    for (const Item& item : design_.items) {
      const auto offersIt = [&](const ArtProbe& place) {
        // Uses holds() and not child(), as a pick spot may first show on a later frame and its
        // absence here is no fault.
        return place.holds(numbered("obj", item.piece));
      };
      if (std::ranges::any_of(places, offersIt)) art.child(item.picture);
    }
  }

  void checkItems() {
    for (const Item& item : design_.items) {
      if (const Stack* stack = design_.stackOf(item.piece)) {
        // The members of a stack share the first member's icon, where showCount writes the number
        // of units.
        icon(stack->members.front()).child("name_mc.txt_mc");
      } else {
        icon(item.piece).hasFrames(item.refreshUntil ? item.refreshFrame : 1);
      }
      if (item.num != 0) view(item.num).child("close_mc");
    }
  }

  void checkViews() {
    for (const SubView& sub : design_.subViews) view(sub.view).child("bk");
    for (const DropRule& rule : design_.drops) rule.expect(view(rule.view).child(rule.target));
    for (const Stack& stack : design_.stacks) {
      const ArtProbe board = view(stack.view).child(stack.board);
      board.hasFrames(stack.finish.frame);
      // A stack of four needs parts a1 to a4, which Dragging shows one by one.
      board.children("a", static_cast<int>(stack.members.size()));
    }
  }

  void checkClasses() {
    for (const auto& [name, kind] : design_.clips) {
      if (std::ranges::count(movie_.symbols, name, &Symbol::className) == 0) {
        faults_.push_back(name + " is not in the movie");
      }
    }
    for (const Symbol& symbol : movie_.symbols) {
      const std::string& name = symbol.className;
      if (const auto row = design_.clips.find(name); row != design_.clips.end()) {
        // Runs for each symbol of that class, so two symbols sharing a class are both held to the
        // row.
        row->second.expect({movie_, &symbol, name, faults_});
      } else if (!name.empty() && !movie_.library.contains(name) && !LevelRoot::ownsClass(name)) {
        // Reached by classes that have no row, are not in the library and do not belong to
        // LevelRoot.
        faults_.push_back(name + " has no row in the level's code");
      }
    }
  }

  const LevelDesign& design_;
  const Movie& movie_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> checkArt(const LevelDesign& design, const Movie& movie) {
  return ArtCheck(design, movie).run();
}

}  // namespace vurna
