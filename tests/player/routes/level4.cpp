/*
 * Lists the steps of level 4 in playing order. Besides the shared builders it uses swapCoins,
 * whose swaps are worked out from the board during play and not written down here.
 */
#include "tests/player/coin_swap.h"
#include "tests/player/routes/routes.h"

namespace vurna {

Route level4Route() {
  // Coins 1 to 4 lie above 5 to 8, and a coin swaps with those beside, above or below it: ten
  // pairs, each listed from both ends.
  const Neighbours twoRows{{2, 5}, {1, 3, 6}, {2, 4, 7}, {3, 8},
                           {1, 6}, {2, 5, 7}, {3, 6, 8}, {4, 7}};
  // Piece 5 is picked in view 6 but waits for box2 in view 12, which also takes 9 and 10.
  return {
      pick("page1", 1),
      use(1, 1, "board", pieceHit(1)),
      swapCoins(1, twoRows, puzzlesolved(9)),
      dial(2, {4, 2, 3, 1}, puzzlesolved(1)),
      pick(2, 2),
      look(16, puzzlesolved(2)),
      dial(3, {5, 4, 3, 2}, puzzlesolved(2)),
      pick(3, 3),
      look(17, puzzlesolved(3)),
      dial(4, {5, 6, 9, 8}, puzzlesolved(3)),
      press(14, 3, gap(3)),
      dial(5, {3, 6, 4, 2}, puzzlesolved(4)),
      pick(5, 4),
      dial(6, {4, 1, 3, 2}, puzzlesolved(5)),
      pick(6, 5),
      press(18, 4, gap(4)),
      dial(7, {9, 8, 9, 4}, puzzlesolved(6)),
      pick(7, 6),
      press(13, 2, gap(2)),
      use(8, 6, "box1", pieceHit(6)),
      pick(8, 7),
      press(9, 1, gap(1)),
      pick(9, 8),
      use(10, 7, "star", pieceHit(7)),
      use(10, 8, "star", pieceHit(8)),
      pick(10, 9),
      dial(11, {7, 5}, puzzlesolved(7)),
      pick(11, 10),
      use(12, 5, "box2", pieceHit(5)),
      use(12, 9, "box2", pieceHit(9)),
      use(12, 10, "box2", pieceHit(10)),
      dial(13, {4, 2, 3}, puzzlesolved(8)),
      pick(13, 11),
      use(14, 11, "door", pieceHit(11)),
  };
}

}  // namespace vurna
