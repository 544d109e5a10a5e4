// The rooms of level 1 show what their close-ups show, in the states between a lock's opening and
// its hotspot going away.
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

  HeadlessGame game(1);
  game.toLevel(1);
  Player player(game);
  player.settle();
  const Route steps = route(1);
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

}  // namespace
}  // namespace vurna
