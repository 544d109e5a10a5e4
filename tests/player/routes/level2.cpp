/*
 * Lists the steps of level 2 in playing order, as data for take and follow. Pieces are picked
 * before the steps that drag them, and clues are looked at before the locks that make them
 * needless.
 */
#include "tests/player/routes/routes.h"

namespace vurna {

// The four drags onto box2 all name piece 3, since any member finds the icon of its stack. Their
// flags differ (3, 6, 8 and 10), so each drag counts as a step of its own; with one shared flag,
// take would skip the last three.
Route level2Route() {
  // A button and its flag need not share a number: in view 23, cc7 sets gap(15). Views 8, 9 and 10
  // are all looked at for puzzlesolved(5), so a lock that is open already saves all three visits.
  return {
      press("page2", 2, gap(2)),
      look(2, puzzlesolved(1)),
      dial(1, {3, 1, 4, 2}, puzzlesolved(1)),
      pick(1, 1),
      press(21, 4, gap(4)),
      dial(3, {3, 4, 5, 2}, puzzlesolved(2)),
      pick(3, 2),
      use(4, 2, "box", pieceHit(2)),
      pick(4, 3),

      pick("page2", 4),
      use(5, 4, "cloth", pieceHit(4)),
      dial(6, {3, 1, 2}, puzzlesolved(3)),
      pick(6, 5),
      press(22, 5, gap(5)),
      dial(7, {4, 8, 9}, puzzlesolved(4)),
      pick(7, 6),

      look(8, puzzlesolved(5)),
      look(9, puzzlesolved(5)),
      look(10, puzzlesolved(5)),
      dial(11, {5, 6, 7}, puzzlesolved(5)),
      pick(11, 7),
      use(12, 7, "wall", pieceHit(7)),
      dial(13, {6, 8, 5, 7}, puzzlesolved(6)),
      pick(13, 8),

      press(14, 9, gap(9)),
      pick(14, 9),
      press(23, 6, gap(6)),
      press(23, 7, gap(15)),
      press(23, 8, gap(8)),
      look(24, puzzlesolved(7)),
      dial(15, {4, 2, 1, 3}, puzzlesolved(7)),
      pick(15, 10),
      pick(15, 11),

      use(16, 3, "box2", pieceHit(3)),
      use(16, 3, "box2", pieceHit(6)),
      use(16, 3, "box2", pieceHit(8)),
      use(16, 3, "box2", pieceHit(10)),
      pick(16, 12),
      press("page2", 3, gap(3)),
      pick("page2", 13),
      press("page1", 1, gap(1)),
      pick("page1", 14),
      use(17, 13, "wall2", pieceHit(13)),
      use(17, 11, "wall2", pieceHit(11)),
      use(17, 14, "wall2", pieceHit(14)),
      use(17, 12, "wall2", pieceHit(12)),
      pick(17, 15),
      use(18, 15, "fruit", pieceHit(15)),
      press(18, 11, gap(11)),
      press(18, 12, gap(12)),
      press(18, 13, gap(13)),
      press(18, 14, gap(14)),
      pick(18, 16),
      use(19, 16, "door", pieceHit(16)),
  };
}

}  // namespace vurna
