/*
 * Builds a route that is written out in full except for one step, whose moves are worked out while
 * it runs. bringCoinsHome reads the coins from the screen, lets fewestSwapsToSort search with
 * kPaths and movesACoin as its rules, and taps out the result. That step therefore starts from
 * whatever layout it finds.
 */
#include <utility>
#include <vector>

#include "tests/player/coin_swap.h"
#include "tests/player/routes/routes.h"
#include "tests/player/sequence.h"

namespace vurna {
namespace {

constexpr int kSpots = 10;
// A frame number, not a spot number: the face a spot shows when it holds no coin.
constexpr int kEmpty = 6;
// The fourteen paths, each joining two spots.
const std::vector<Swap> kPaths{{1, 7}, {1, 8},  {2, 3}, {2, 6},  {2, 7}, {2, 9}, {3, 9},
                               {4, 6}, {4, 10}, {5, 6}, {5, 10}, {7, 8}, {8, 9}, {9, 10}};

// A coin moves only along a path to the empty spot.
bool movesACoin(const Faces& layout, Swap path) {
  const auto isEmpty = [&](int spot) { return layout[spot - 1] == kEmpty; };
  // Exactly one end must be empty. With spot 6 empty, {4, 6} passes, while {7, 8} would join two
  // coins and is refused.
  return isEmpty(path.first) != isEmpty(path.second);
}

void bringCoinsHome(Player& player) {
  Faces layout;
  for (int k = 1; k <= kSpots; ++k) {
    const Clip& spot = player.see(numbered("q", k));
    // A selection that someone left behind is dropped first.
    if (spot["a"].frameNumber() == 2) player.tap(spot);
    // Filled in spot order, so spot k lands at index k - 1, where movesACoin looks for it.
    layout.push_back(spot.frameNumber());
  }
  for (auto [from, to] : fewestSwapsToSort(layout, kPaths, movesACoin)) {
    // kPaths names the lower spot first, whichever end holds the coin. The coin's end is tapped
    // first, so with spot 4 empty {4, 6} becomes 6, then 4. The face is read afresh because
    // earlier moves have changed the layout.
    if (player.see(numbered("q", from)).frameNumber() == kEmpty) std::swap(from, to);
    player.tap(numbered("q", from));
    player.tap(numbered("q", to));
  }
}

}  // namespace

// The sequence in view 1 ends on button 3, which occurs three times, so tapInOrder restarts it
// with four taps of 3.
Route level6Route() {
  return {
      look(2, puzzlesolved(1)),
      tapInOrder(1, {1, 2, 2, 2, 2, 3, 3, 3}, puzzlesolved(1)),
      press(3, 1, gap(1)),
      press(3, 2, gap(2)),
      dial(3, {2, 4, 1, 3}, puzzlesolved(2)),
      pick(3, 1),
      press(4, 3, gap(3)),
      pick(4, 2),
      use(5, 2, "board1", pieceHit(2)),
      dial(6, {5, 9, 3}, puzzlesolved(3)),
      pick(6, 3),
      press(9, 6, gap(6)),
      pick(9, 6),
      press(7, 4, gap(4)),
      pick(7, 4),
      press(8, 5, gap(5)),
      pick(8, 5),
      use(10, 3, "star", pieceHit(3)),
      use(10, 3, "star", pieceHit(4)),
      use(10, 3, "star", pieceHit(5)),
      use(10, 3, "star", pieceHit(6)),
      dial(12, {5, 8, 4, 6, 5, 2, 7, 4}, puzzlesolved(4)),
      pick(12, 8),
      press(14, 8, gap(8)),
      pick(14, 10),
      press(13, 7, gap(7)),
      pick(13, 9),
      use(15, 8, "board3", pieceHit(8)),
      use(15, 8, "board3", pieceHit(9)),
      use(15, 8, "board3", pieceHit(10)),
      dial(15, {2, 4, 3}, puzzlesolved(7)),
      pick(15, 11),
      pick(15, 12),
      press(22, 12, gap(12)),
      dial(16, {8, 8, 5, 7}, puzzlesolved(6)),
      pick(16, 13),
      pick("page1", 16),
      press(21, 11, gap(11)),
      {"bring the coins home", 11, puzzlesolved(5), bringCoinsHome},
      pick(11, 7),
      use(17, 1, "board4", pieceHit(1)),
      use(17, 7, "board4", pieceHit(7)),
      use(17, 12, "board4", pieceHit(12)),
      use(17, 13, "board4", pieceHit(13)),
      pick(17, 14),
      use(18, 14, "board5", pieceHit(14)),
      pick(18, 15),
      use(19, 15, "door", pieceHit(15)),
  };
}

}  // namespace vurna
