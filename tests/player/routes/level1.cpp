/*
 * Lists the steps of level 1 in playing order, with one custom step, sortTiles, for the puzzle in
 * view 8. The other steps come from the shared builders, and a piece is picked up before the step
 * that drags it.
 */
#include "tests/player/routes/routes.h"

namespace vurna {
namespace {

// Fetches each place's own piece from wherever it lies.
void sortTiles(Player& player) {
  constexpr int kTiles = 16;
  // A selection that someone left behind shows nothing, and is forgotten when the view opens anew.
  player.go("page1");
  player.go(8);
  // Puts the right piece on one place after another. If place 1 shows frame 5 and place 4 shows
  // frame 1, tapping both brings frame 1 home. Places before this one are done, so the search
  // starts after it, and place 16 is right once the other fifteen are. A piece already at home is
  // not found further on, so nothing is tapped.
  for (int place = 1; place < kTiles; ++place) {
    for (int other = place + 1; other <= kTiles && !player.has(a(20)); ++other) {
      if (player.see(numbered("mc.a", other)).frameNumber() != place) continue;
      player.tap(numbered("mc.a", place));
      player.tap(numbered("mc.a", other));
    }
  }
}

}  // namespace

// Pieces may wait in the bar: piece 3 comes from view 4 but goes on board1 in view 12, together
// with 5, 7 and 8.
Route level1Route() {
  return {
      look(2, puzzlesolved(1)),
      dial(1, {9, 5, 3, 7}, puzzlesolved(1)),
      pick(1, 1),
      use(3, 1, "board", pieceHit(1)),
      dial(4, {9, 4, 5, 7}, puzzlesolved(2)),
      pick(4, 2),
      pick(4, 3),
      press(16, 1, gap(1)),
      dial(5, {4, 1, 2, 3}, puzzlesolved(3)),
      pick(5, 4),
      use(6, 4, "board2", pieceHit(4)),
      dial(7, {4, 1, 2, 3}, puzzlesolved(4)),
      pick(7, 5),
      pick(7, 6),
      use(8, 6, "pic", pieceHit(6)),
      {"sort the tiles", 8, a(20), sortTiles},
      dial(9, {9, 10, 6, 7}, puzzlesolved(6)),
      pick(9, 7),
      dial(10, {2, 4, 3, 5}, puzzlesolved(7)),
      dial(11, {2, 1, 4, 3}, puzzlesolved(8)),
      pick(11, 8),
      use(12, 3, "board1", pieceHit(3)),
      use(12, 5, "board1", pieceHit(5)),
      use(12, 7, "board1", pieceHit(7)),
      use(12, 8, "board1", pieceHit(8)),
      press("page2", 3, gap(3)),
      dial(13, {3, 4, 1, 2}, puzzlesolved(9)),
      pick(13, 9),
      use(14, 9, "board3", pieceHit(9)),
      press(14, 2, gap(2)),
  };
}

}  // namespace vurna
