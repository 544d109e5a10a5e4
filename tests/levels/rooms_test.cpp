// The rooms show what their close-ups show in the states between a lock's opening and its hotspot
// going away: level 1's things as they open and empty, and level 5's offered things until they are
// picked.
#include <string>
#include <vector>

#include "every_level.h"

namespace vurna {
namespace {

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

// Plays the level's route and, as each look's flag comes to hold, goes to its scene and checks it.
void expectAlongTheRoute(int level, const std::vector<RoomLook>& looks) {
  HeadlessGame game(level);
  game.toLevel(level);
  Player player(game);
  player.settle();
  const Route steps = route(level);
  auto next = steps.begin();
  for (const RoomLook& look : looks) {
    while (!player.has(look.once)) {
      ASSERT_NE(next, steps.end()) << look.look;
      take(*next++, player);
    }
    player.go(look.scene);
    const Clip* clip = ofClass(player.level().root(), look.look);
    ASSERT_NE(clip, nullptr) << look.look;
    EXPECT_EQ(clip->frameNumber(), look.frame) << look.look;
  }
}

TEST(Rooms, Level1FollowTheirCloseUps) {
  // In the order in which the route reaches them.
  const std::vector<RoomLook> looks = {
      {puzzlesolved(1), "page1", "casket_look", 2},    {pieceTaken(1), "page2", "clock_look", 1},
      {pieceHit(1), "page2", "clock_look", 2},         {puzzlesolved(2), "page3", "owl_look", 2},
      {pieceTaken(2), "page3", "owl_look", 3},         {puzzlesolved(3), "page2", "globe_look", 2},
      {pieceHit(4), "page1", "lantern_look", 2},       {pieceTaken(5), "page3", "cupboard_look", 3},
      {pieceHit(6), "page1", "tiles_look", 2},         {a(20), "page1", "tiles_look", 3},
      {puzzlesolved(6), "page2", "books_look", 2},     {pieceTaken(7), "page2", "books_look", 3},
      {puzzlesolved(7), "page3", "music_box_look", 2}, {puzzlesolved(8), "page1", "drawer_look", 2},
      {pieceHit(3), "page3", "sun_look", 2},           {pieceHit(3), "page3", "crescent_look", 1},
      {pieceHit(8), "page3", "planet_look", 2},        {puzzlesolved(9), "page2", "safe_look", 2},
      {pieceHit(9), "page1", "door_lock_look", 2},
  };
  expectAlongTheRoute(1, looks);
}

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
  expectAlongTheRoute(5, looks);
}

}  // namespace
}  // namespace vurna
