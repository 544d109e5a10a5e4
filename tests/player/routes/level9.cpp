/*
 * Builds a fixed route from written codes, apart from the dials in view 13, which are handed to
 * solveDials with the player. Puzzle numbers don't give the order of the steps: 7 is solved before
 * 3, and 9 before 6 and 8.
 */
#include "tests/player/coin_swap.h"
#include "tests/player/dials.h"
#include "tests/player/routes/routes.h"

namespace vurna {

// Four uses of piece 3 in view 10 carry the flags of pieces 3 to 6, so the picks in views 5, 6, 7
// and 9 must come first.
Route level9Route() {
  return {
      look(2, puzzlesolved(1)),
      dial(1, {3, 2, 2, 2, 5, 4}, puzzlesolved(1)),
      look(1, puzzlesolved(2)),
      dial(3, {3, 4, 1, 2}, puzzlesolved(2)),
      pick(3, 1),
      press(19, 11, gap(11)),
      dial(4, {3, 4, 2, 1}, puzzlesolved(7)),
      pick(4, 2),
      dial(5, {5, 5, 7}, puzzlesolved(3)),
      pick(5, 3),
      press(6, 2, gap(2)),
      pick(6, 4),
      use(7, 2, "board", pieceHit(2)),
      pick(7, 5),
      look(8, puzzlesolved(4)),
      dial(9, {3, 5, 1, 2, 4}, puzzlesolved(4)),
      pick(9, 6),
      use(10, 3, "star", pieceHit(3)),
      use(10, 3, "star", pieceHit(4)),
      use(10, 3, "star", pieceHit(5)),
      use(10, 3, "star", pieceHit(6)),
      pick(10, 7),
      use(11, 7, "book", pieceHit(7)),
      dial(12, {8, 4, 6, 7}, puzzlesolved(5)),
      pick(12, 8),
      use(13, 8, "board1", pieceHit(8)),
      {"line up the dials' five pairs", 13, puzzlesolved(9), solveDials},
      dial(14, {6, 2, 4, 3, 5, 3, 6, 4, 7}, puzzlesolved(6)),
      pick(14, 9),
      use(15, 9, "tv", pieceHit(9)),
      swapCoins(16, {{2, 3}, {1, 3, 7}, {1, 2, 4, 5}, {3, 5}, {3, 4, 6}, {5}, {2}},
                puzzlesolved(8)),
      pick(16, 10),
      use(17, 10, "door", pieceHit(10)),
  };
}

}  // namespace vurna
