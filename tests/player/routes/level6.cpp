#include <algorithm>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "tests/player/routes/routes.h"
#include "tests/player/sequence.h"

namespace vurna {
namespace {

using Layout = std::vector<int>;
// Two spots that a path joins.
using Path = std::pair<int, int>;

constexpr int kSpots = 10;
constexpr int kEmpty = 6;

Layout moved(Layout layout, Path path) {
  std::iter_swap(layout.begin() + path.first - 1, layout.begin() + path.second - 1);
  return layout;
}

bool isEmpty(const Layout& layout, int spot) { return *(layout.begin() + spot - 1) == kEmpty; }

// Searches breadth first from the goal, so that each layout knows its path towards it.
std::vector<Path> solve(const Layout& start) {
  const std::vector<Path> paths{{1, 7}, {1, 8},  {2, 3}, {2, 6},  {2, 7}, {2, 9}, {3, 9},
                                {4, 6}, {4, 10}, {5, 6}, {5, 10}, {7, 8}, {8, 9}, {9, 10}};
  Layout goal = start;
  std::ranges::sort(goal);
  // The puzzle checks only after a move, so with all coins home one goes there and back.
  if (start == goal) return {paths.front(), paths.front()};

  std::map<Layout, Path> towardsGoal{{goal, {}}};
  for (std::deque<Layout> open{goal}; !towardsGoal.contains(start); open.pop_front()) {
    if (open.empty()) throw Stuck("no moves bring the coins home");
    for (const Path& path : paths) {
      if (isEmpty(open.front(), path.first) == isEmpty(open.front(), path.second)) continue;
      Layout next = moved(open.front(), path);
      if (towardsGoal.emplace(next, path).second) open.push_back(std::move(next));
    }
  }
  std::vector<Path> way;
  for (Layout at = start; at != goal; at = moved(at, way.back())) way.push_back(towardsGoal[at]);
  return way;
}

void bringCoinsHome(Player& player) {
  Layout layout;
  for (int k = 1; k <= kSpots; ++k) {
    const Clip& spot = player.see(numbered("q", k));
    // A selection that someone left behind is dropped first.
    if (spot["a"].frameNumber() == 2) player.tap(spot);
    layout.push_back(spot.frameNumber());
  }
  for (auto [from, to] : solve(layout)) {
    if (player.see(numbered("q", from)).frameNumber() == kEmpty) std::swap(from, to);
    player.tap(numbered("q", from));
    player.tap(numbered("q", to));
  }
}

}  // namespace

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
