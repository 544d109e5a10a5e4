/*
 * Builds a fixed route that gathers pieces and spends them in later steps. One step is written out
 * in place because it joins a tap and a drag under a single flag.
 */
#include "tests/player/routes/routes.h"

namespace vurna {

// Some flags belong to pieces that no step picks up. Piece 6 is used on bo1 four times, for flags
// 6, 21, 22 and 23, and piece 12 on five targets, for 12 and 14 to 17.
Route level8Route() {
  return {
      pick("page1", 4),
      press(1, 1, gap(1)),
      pick(1, 1),
      press(3, 3, gap(3)),
      pick(3, 3),
      press(2, 2, gap(2)),
      pick(2, 2),
      use(4, 1, "star", pieceHit(1)),
      use(4, 1, "star", pieceHit(2)),
      use(4, 1, "star", pieceHit(3)),
      use(4, 1, "star", pieceHit(4)),
      dial(5, {8, 4, 6}, puzzlesolved(1)),
      pick(5, 5),
      press(20, 11, gap(11)),
      dial(6, {3, 1, 2}, puzzlesolved(2)),
      pick(6, 6),
      use(7, 6, "bo1", pieceHit(6)),
      use(7, 6, "bo1", pieceHit(21)),
      use(7, 6, "bo1", pieceHit(22)),
      use(7, 6, "bo1", pieceHit(23)),
      dial(8, {4, 2, 3, 5}, puzzlesolved(3)),
      pick(8, 7),
      dial(9, {8, 8, 5}, puzzlesolved(4)),
      pick(9, 8),
      use(21, 8, "apple", pieceHit(8)),
      dial(10, {2, 4, 3, 1, 6}, puzzlesolved(5)),
      pick(10, 9),
      use(11, 9, "glass", pieceHit(9)),
      pick(11, 10),
      // The frog is no part of the way out, and goes with its view.
      {"startle the frog and use piece10 on co1", 12, pieceHit(10),
       [](Player& player) {
         // The step's own flag is pieceHit(10), so it can run with gap 4 already set. The tap is
         // then skipped and the drag follows at once.
         if (!player.has(gap(4))) player.tap("cc4");
         player.drag(10, player.see("co1"));
       }},
      pick(12, 11),
      press(22, 12, gap(12)),
      dial(13, {5, 7, 9, 5}, puzzlesolved(6)),
      dial(14, {4, 2, 2, 4}, puzzlesolved(7)),
      dial(15, {5, 1, 4, 2, 3}, puzzlesolved(8)),
      pick(15, 12),
      use(16, 12, "round1.a1", pieceHit(12)),
      use(16, 12, "round1.a2", pieceHit(14)),
      use(16, 12, "round1.a3", pieceHit(15)),
      use(16, 12, "round1.a4", pieceHit(16)),
      use(16, 12, "round1.a5", pieceHit(17)),
      dial(17, {5, 8, 4, 6, 9}, puzzlesolved(9)),
      pick(17, 13),
      use(18, 13, "door", pieceHit(13)),
  };
}

}  // namespace vurna
