/*
 * Builds a fixed route as a list of steps that depend on their order. A piece is picked up before
 * any step names its pieceHit flag, and a look carries the same puzzlesolved flag as the puzzle
 * step right after it.
 */
#include "tests/player/coin_swap.h"
#include "tests/player/routes/routes.h"
#include "tests/player/sequence.h"

namespace vurna {

// Four uses of piece 1 in view 15 carry the flags of pieces 1, 10, 12 and 13, so the picks of
// those four must stay ahead of them. The sequence in view 3 ends on button 3, which occurs once,
// so tapInOrder restarts it with two taps of 3.
Route level5Route() {
  return {
      press(1, 1, gap(1)),
      dial(1, {3, 2, 4, 2}, puzzlesolved(1)),
      {"spread the fan", 2, gap(3), [](Player& player) { player.tap("cc3"); }, puzzlesolved(2)},
      tapInOrder(3, {4, 2, 1, 3}, puzzlesolved(2)),
      pick(3, 1),
      pick(3, 2),
      press(4, 2, gap(2)),
      use(4, 2, "board5", pieceHit(2)),
      pick(4, 3),
      press(19, 11, gap(11)),
      dial(5, {3, 4, 6, 5}, puzzlesolved(3)),
      pick(5, 4),
      use(6, 4, "board", pieceHit(4)),
      dial(7, {3, 4, 1, 2}, puzzlesolved(4)),
      pick(7, 5),
      use(8, 5, "box1", pieceHit(5)),
      pick(8, 6),
      use(9, 6, "shoe", pieceHit(6)),
      pick(9, 7),
      press(20, 12, gap(12)),
      dial(10, {6, 4, 5}, puzzlesolved(5)),
      pick(10, 8),
      look(21, puzzlesolved(6)),
      dial(11, {2, 1, 2, 1, 1, 2}, puzzlesolved(6)),
      pick(11, 9),
      pick(11, 10),
      look(22, puzzlesolved(7)),
      swapCoins(12, {{2, 4}, {1, 3}, {2, 4, 6}, {1, 3, 5}, {4, 6}, {3, 5}}, puzzlesolved(7)),
      pick(12, 11),
      use(13, 11, "board1", pieceHit(11)),
      dial(14, {6, 8, 4, 2}, puzzlesolved(8)),
      pick(14, 12),
      press("page2", 5, gap(5)),
      pick("page2", 13),
      use(15, 1, "star", pieceHit(1)),
      use(15, 1, "star", pieceHit(10)),
      use(15, 1, "star", pieceHit(12)),
      use(15, 1, "star", pieceHit(13)),
      pick(15, 14),
      press(16, 4, gap(4)),
      use(16, 14, "board2", pieceHit(14)),
      pick(16, 15),
      use(17, 15, "door", pieceHit(15)),
  };
}

}  // namespace vurna
