// The rooms of level 5 keep what a close-up offers in its place until it is picked, and show the
// music box's drawer out once the dancer has turned.
#include <string>
#include <vector>

#include "every_level.h"

namespace vurna {
namespace {

// Searches depth first and in child order: a child is tested before its own children, and its
// whole subtree before the next sibling. `within` itself is not tested. The result is nullptr when
// nothing matches; otherwise it points into the clip tree, which keeps ownership.
const Clip* ofClass(const Clip& within, const std::string& className) {
  for (const auto& child : within.children()) {
    if (child->symbol().className == className) return child.get();
    if (const Clip* inner = ofClass(*child, className)) return inner;
  }
  return nullptr;
}

struct RoomLook {
  Flag once;  // the route is played until this holds
  std::string scene;
  std::string look;
  int frame;
};

TEST(Rooms, Level5KeepOfferedThingsUntilPicked) {
  // In the order in which the route reaches them. Frame 2 shows the thing, frame 3 has it gone.
  const std::vector<RoomLook> looks = {
      {puzzlesolved(2), "page2", "cabinet_ray_look", 2},
      {puzzlesolved(2), "page2", "cabinet_dancer_look", 2},
      {pieceTaken(1), "page2", "cabinet_ray_look", 3},
      {pieceTaken(1), "page2", "cabinet_dancer_look", 2},
      {pieceTaken(2), "page2", "cabinet_dancer_look", 3},
      {pieceHit(2), "page1", "dancer_look", 2},
      {pieceHit(2), "page1", "compact_look", 2},
      {pieceTaken(3), "page1", "compact_look", 3},
      {puzzlesolved(3), "page1", "candle_look", 2},
      {pieceTaken(4), "page1", "candle_look", 3},
      {puzzlesolved(4), "page1", "scissors_look", 2},
      {pieceTaken(5), "page1", "scissors_look", 3},
      {pieceHit(5), "page2", "buckle_look", 2},
      {pieceTaken(6), "page2", "buckle_look", 3},
      {pieceHit(6), "page1", "locket_look", 2},
      {pieceTaken(7), "page1", "locket_look", 3},
      {puzzlesolved(5), "page2", "book_look", 2},
      {pieceTaken(8), "page2", "book_look", 3},
      {puzzlesolved(6), "page2", "press_necklace_look", 2},
      {pieceTaken(9), "page2", "press_necklace_look", 3},
      {pieceTaken(9), "page2", "press_ray_look", 2},
      {pieceTaken(10), "page2", "press_ray_look", 3},
      {puzzlesolved(7), "page1", "tap_handle_look", 2},
      {pieceTaken(11), "page1", "tap_handle_look", 3},
      {puzzlesolved(8), "page1", "clock_ray_look", 2},
      {pieceTaken(12), "page1", "clock_ray_look", 3},
      {pieceHit(1), "page2", "star_ray1_look", 2},
      {pieceHit(1), "page2", "star_ray2_look", 1},
      {pieceHit(12), "page2", "star_ray3_look", 2},
      {pieceHit(12), "page2", "star_ray4_look", 1},
      {a(11), "page2", "star_ray4_look", 3},
      {a(11), "page2", "cherries_look", 2},
      {pieceTaken(14), "page2", "cherries_look", 3},
      {pieceHit(14), "page2", "key_look", 2},
      {pieceTaken(15), "page2", "key_look", 3},
  };

  HeadlessGame game(5);
  game.toLevel(5);
  Player player(game);
  player.settle();
  const Route steps = route(5);
  // One position in the route serves all rows, so the level is played through once and the table
  // has to follow the route. With the pieceTaken(1) rows moved to the top, the first
  // puzzlesolved(2) row would find cabinet_ray_look at frame 3 instead of 2, the piece being gone
  // already.
  auto next = steps.begin();
  for (const RoomLook& look : looks) {
    // Rows whose flag already holds play no step: the second puzzlesolved(2) row just looks at
    // another clip in the same state.
    while (!player.has(look.once)) {
      // Fails with the look's name when the route ends before the flag holds, instead of reading
      // past its end below.
      ASSERT_NE(next, steps.end()) << look.look;
      take(*next++, player);
    }
    player.go(look.scene);
    // Looked up afresh for each row, after the change of scene, so that no pointer is carried over
    // from a scene that has been left.
    const Clip* clip = ofClass(player.level().root(), look.look);
    ASSERT_NE(clip, nullptr) << look.look;
    EXPECT_EQ(clip->frameNumber(), look.frame) << look.look;
  }
}

}  // namespace
}  // namespace vurna
