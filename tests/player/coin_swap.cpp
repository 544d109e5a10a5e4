#include "tests/player/coin_swap.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace vurna {
namespace {

using Faces = std::vector<int>;
using Swap = std::pair<int, int>;

Faces swapped(Faces faces, Swap swap) {
  std::iter_swap(faces.begin() + swap.first - 1, faces.begin() + swap.second - 1);
  return faces;
}

std::vector<Swap> swapsOf(const Neighbours& neighbours) {
  std::vector<Swap> swaps;
  int coin = 0;
  for (const std::vector<int>& others : neighbours) {
    ++coin;
    for (const int other : others) {
      if (coin < other) swaps.emplace_back(coin, other);
    }
  }
  return swaps;
}

// Searches breadth first from the goal, so that each position knows its swap towards it.
std::vector<Swap> solve(const Faces& start, const std::vector<Swap>& swaps) {
  Faces goal = start;
  std::ranges::sort(goal);
  // The puzzle checks only after a swap, so coins that were sorted already go there and back.
  if (start == goal) return {swaps.front(), swaps.front()};

  std::map<Faces, Swap> towardsGoal{{goal, {}}};
  for (std::deque<Faces> open{goal}; !towardsGoal.contains(start); open.pop_front()) {
    if (open.empty()) throw Stuck("no swaps sort the coins");
    for (const Swap& swap : swaps) {
      Faces next = swapped(open.front(), swap);
      if (towardsGoal.emplace(next, swap).second) open.push_back(std::move(next));
    }
  }
  std::vector<Swap> path;
  for (Faces at = start; at != goal; at = swapped(at, path.back())) path.push_back(towardsGoal[at]);
  return path;
}

}  // namespace

Step swapCoins(int view, Neighbours neighbours, Flag solved) {
  return {numbered("sort the coins in view ", view), view, solved,
          [neighbours = std::move(neighbours)](Player& player) {
            Faces faces;
            for (int k = 1; k <= std::ssize(neighbours); ++k) {
              const Clip& coin = player.see(numbered("a", k));
              // A selection that someone left behind is dropped first.
              if (coin["a"].frameNumber() == 2) player.tap(coin);
              faces.push_back(coin.frameNumber());
            }
            for (const auto& [first, second] : solve(faces, swapsOf(neighbours))) {
              player.tap(numbered("a", first));
              player.tap(numbered("a", second));
            }
          }};
}

}  // namespace vurna
