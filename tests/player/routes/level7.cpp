/*
 * Builds a fixed route in which pieces are picked up before the steps that name their pieceHit
 * flags. A look shares its puzzlesolved flag with the dial right after it. The step that opens the
 * block is written out in place and taps cc2 directly.
 */
#include "tests/player/routes/routes.h"

namespace vurna {

// Five uses of piece 1 in view 15 carry the flags of pieces 1, 3, 7, 9 and 10, so they have to
// wait for the pick in view 14. Puzzle numbers don't give the order: 10 is solved before 9.
Route level7Route() {
  return {
      look(2, puzzlesolved(1)),
      dial(1, {2, 3, 3, 2, 2, 3, 3, 3, 2, 3, 2}, puzzlesolved(1)),
      dial(3, {5, 2, 4, 3}, puzzlesolved(2)),
      dial(4, {2, 4, 3}, puzzlesolved(3)),
      pick(4, 1),
      pick(4, 2),
      look(20, puzzlesolved(4)),
      dial(5, {5, 7, 3, 4}, puzzlesolved(4)),
      pick(5, 3),
      press(6, 1, gap(1)),
      dial(7, {7, 5, 2, 8}, puzzlesolved(5)),
      pick(7, 4),
      {"open the block", 21, gap(2), [](Player& player) { player.tap("cc2"); }, puzzlesolved(6)},
      dial(8, {8, 6}, puzzlesolved(6)),
      pick(8, 5),
      look(22, puzzlesolved(7)),
      dial(9, {4, 3, 2}, puzzlesolved(7)),
      pick(9, 6),
      use(10, 6, "board1", pieceHit(6)),
      pick(10, 7),
      pick(10, 8),
      press(11, 3, gap(3)),
      use(11, 8, "lamp", pieceHit(8)),
      dial(12, {2, 3, 5, 3, 4}, puzzlesolved(8)),
      dial(13, {5, 14, 5, 5, 14}, puzzlesolved(10), "a"),
      pick(13, 9),
      press(14, 4, gap(4)),
      pick(14, 10),
      use(15, 1, "star", pieceHit(1)),
      use(15, 1, "star", pieceHit(3)),
      use(15, 1, "star", pieceHit(7)),
      use(15, 1, "star", pieceHit(9)),
      use(15, 1, "star", pieceHit(10)),
      dial(16, {5, 5, 8}, puzzlesolved(9)),
      pick(16, 11),
      use(17, 11, "cloth", pieceHit(11)),
      pick(17, 12),
      use(18, 12, "door", pieceHit(12)),
  };
}

}  // namespace vurna
