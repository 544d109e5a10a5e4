/*
 * Lists the steps of level 3 in playing order, as data for take and follow. Where several units go
 * on one target, the steps repeat the piece and differ in the flag they wait for.
 */
#include "tests/player/routes/routes.h"

namespace vurna {

// The fountain's strand comes first, since the door ends the level without it.
Route level3Route() {
  // Piece 4 is dragged onto fo1 twice, for flags 4 and 5, and both drags come before the dial in
  // the same view. Piece 11 goes onto bo6 three times, for flags 11, 12 and 13, after all three
  // have been picked in views 14, 15 and 16.
  return {
      pick("page2", 1),
      use(1, 1, "bo1", pieceHit(1)),
      dial(2, {5, 6, 8}, puzzlesolved(1)),
      pick(2, 2),
      use(3, 2, "bo2", pieceHit(2)),
      press(3, 1, gap(1)),
      press(3, 2, gap(2)),
      press(3, 3, gap(3)),
      press(3, 4, gap(4)),
      dial(4, {3, 1, 2, 4}, puzzlesolved(2)),
      pick(4, 3),
      use(5, 3, "bo3", pieceHit(3)),
      dial(6, {3, 4, 2, 1, 5}, puzzlesolved(3)),
      pick(6, 4),
      press(7, 5, gap(5)),
      pick(7, 5),
      use(8, 4, "fo1", pieceHit(4)),
      use(8, 4, "fo1", pieceHit(5)),
      dial(8, {10, 6, 8, 4}, puzzlesolved(4)),

      press(9, 7, gap(7)),
      pick(9, 6),
      press(10, 6, gap(6)),
      pick(10, 7),
      use(11, 6, "bo4", pieceHit(6)),
      use(11, 6, "bo4", pieceHit(7)),
      pick(11, 8),
      use(12, 8, "bo5", pieceHit(8)),
      pick(12, 9),
      press(13, 8, gap(8)),
      pick(13, 10),
      use(21, 9, "bo8", pieceHit(9)),
      dial(14, {7, 5}, puzzlesolved(5)),
      pick(14, 11),
      press(15, 9, gap(9)),
      pick(15, 12),
      press(16, 10, gap(10)),
      pick(16, 13),
      use(17, 11, "bo6", pieceHit(11)),
      use(17, 11, "bo6", pieceHit(12)),
      use(17, 11, "bo6", pieceHit(13)),
      pick(17, 14),
      use(18, 14, "bo7", pieceHit(14)),
      pick(18, 15),
      use(19, 15, "door", pieceHit(15)),
  };
}

}  // namespace vurna
