/*
 * Plans and plays the swaps that sort a board of coins. swapCoins reads the faces off the stage,
 * turns the neighbour lists into swaps, asks fewestSwapsToSort for a shortest list and taps it out
 * pair by pair. The search packs a position into one integer, which serves as the key of its map
 * and the entry of its queue.
 */
#include "tests/player/coin_swap.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

namespace vurna {
namespace {

// A position packed four bits to a place, so that the search stays quick for ten places.
using Packed = std::uint64_t;

constexpr int kBitsPerPlace = 4;
constexpr Packed kPlace = (1U << kBitsPerPlace) - 1;

// Place 1 takes the lowest four bits, so {3, 1, 2} packs to 0x213. Sixteen places with faces 0 to
// 15 are the limit: a larger face would spill into the next place's bits.
Packed packed(const Faces& faces) {
  if (faces.size() * kBitsPerPlace > 64 || std::ranges::any_of(faces, [](int face) {
        return face < 0 || static_cast<Packed>(face) > kPlace;
      })) {
    throw Stuck("the faces do not fit the search");
  }
  Packed position = 0;
  for (std::size_t k = 0; k < faces.size(); ++k) {
    position |= static_cast<Packed>(faces[k]) << (kBitsPerPlace * k);
  }
  return position;
}

Faces unpacked(Packed position, std::size_t places) {
  Faces faces(places);
  for (int& face : faces) {
    face = static_cast<int>(position & kPlace);
    position >>= kBitsPerPlace;
  }
  return faces;
}

// Swapping places 1 and 3 of 0x213 lifts out 3 and 2, leaves 0x010 and gives 0x312.
Packed swapped(Packed position, Swap swap) {
  const int first = kBitsPerPlace * (swap.first - 1);
  const int second = kBitsPerPlace * (swap.second - 1);
  const Packed a = (position >> first) & kPlace;
  const Packed b = (position >> second) & kPlace;
  position &= ~((kPlace << first) | (kPlace << second));
  return position | (a << second) | (b << first);
}

// A pair is taken from its lower coin, so it isn't listed twice; a pair that only the higher coin
// names is left out.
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

}  // namespace

// Searches from the goal, so that each position it reaches knows its swap towards the goal.
std::vector<Swap> fewestSwapsToSort(const Faces& start, const std::vector<Swap>& swaps,
                                    const SwapAllowed& allowed) {
  Faces sorted = start;
  std::ranges::sort(sorted);
  const Packed from = packed(start);
  const Packed goal = packed(sorted);
  // A board checks only after a swap, so faces that were sorted already go there and back.
  if (from == goal) return {swaps.front(), swaps.front()};

  // The goal's empty swap just marks it as reached; the path stops before reading it.
  std::unordered_map<Packed, Swap> towardsGoal{{goal, {}}};
  for (std::deque<Packed> open{goal}; !towardsGoal.contains(from); open.pop_front()) {
    if (open.empty()) throw Stuck("no swaps sort the faces");
    const Faces faces = allowed ? unpacked(open.front(), start.size()) : Faces{};
    for (const Swap& swap : swaps) {
      // The search runs backwards, so the rule is asked about the faces that the swap leaves when
      // it is played. It must give the same answer in both directions.
      if (allowed && !allowed(faces, swap)) continue;
      const Packed next = swapped(open.front(), swap);
      // The first arrival at a position is by a shortest way, so later ones must not replace its
      // swap.
      if (towardsGoal.emplace(next, swap).second) open.push_back(next);
    }
  }
  std::vector<Swap> path;
  // A swap undoes itself, so the one that reached a position from the goal's side also leads back.
  for (Packed at = from; at != goal; at = swapped(at, path.back())) {
    path.push_back(towardsGoal[at]);
  }
  return path;
}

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
            for (const auto& [first, second] : fewestSwapsToSort(faces, swapsOf(neighbours))) {
              player.tap(numbered("a", first));
              player.tap(numbered("a", second));
            }
          }};
}

}  // namespace vurna
