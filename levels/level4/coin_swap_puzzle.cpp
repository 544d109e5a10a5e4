#include "levels/level4/coin_swap_puzzle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr double kSwapSeconds = 0.6;
// Both count from the end of a swap's move.
constexpr double kReleaseMs = 100;
constexpr double kSolvedMs = 800;

// One visit to the puzzle. The clip's frame action owns it, so it lives as long as the clip.
class Coins {
 public:
  Coins(const CoinSwapPuzzle& row, Clip& clip, LevelRoot& level)
      : row_(row), clip_(clip), level_(level) {}

  void show() {
    clip_.stop();
    level_.hideBlocker();
    const PuzzleArray saved = level_.main.read(row_.state);
    homes_.clear();
    for (int k = 1; k <= row_.coins(); ++k) {
      coin(k).stopAt(saved[k]);
      homes_.push_back(coin(k).position());
    }
    level_.main[row_.sets] ? restore(clip_, row_.solvedFrame()) : start_func1();
  }

 private:
  Clip& coin(int k) const { return clip_[numbered("a", k)]; }
  Point home(int k) const { return homes_[static_cast<std::size_t>(k - 1)]; }

  void start_func1() {
    for (int k = 1; k <= row_.coins(); ++k) coin(k).armPress([this, k] { select_coin(k); });
  }

  // A second press always ends the pair. It swaps if it is on a neighbour of the first; on any
  // other coin, the first itself included, it only takes the mark away.
  void select_coin(int pressed) {
    const std::optional<int> first = std::exchange(selected_, std::nullopt);
    if (!first) {
      selected_ = pressed;
      coin(pressed)["a"].stopAt(2);
      return;
    }
    coin(*first)["a"].stopAt(1);
    const std::vector<int>& neighbours = row_.rot_arr[static_cast<std::size_t>(*first - 1)];
    if (std::ranges::count(neighbours, pressed) > 0) change_coins(*first, pressed);
  }

  void change_coins(int firstCoin, int secondCoin) {
    level_.showBlocker();
    clip_.inputEnabled = false;
    Clip& first = coin(firstCoin);
    Clip& second = coin(secondCoin);
    const Point firstHome = home(firstCoin);
    const Point secondHome = home(secondCoin);
    second.animateTo({.x = firstHome.x, .y = firstHome.y}, kSwapSeconds,
                     [&second, secondHome] { second.moveTo(secondHome); });
    first.animateTo({.x = secondHome.x, .y = secondHome.y}, kSwapSeconds,
                    [this, &first, &second, firstHome] {
                      first.moveTo(firstHome);
                      endSwap1(first, second);
                    });
  }

  // The coins are back in their homes; only the faces have travelled.
  void endSwap1(Clip& first, Clip& second) {
    const int face = first.frameNumber();
    first.stopAt(second.frameNumber());
    second.stopAt(face);
    checkcoins();
    level_.blockFor(kReleaseMs, [this] { clip_.inputEnabled = true; });
  }

  void checkcoins() {
    const PuzzleArray faces = framesOf(clip_, "a", row_.coins());
    level_.main.write(row_.state, faces);
    int home = 0;
    for (int k = 1; k <= row_.coins(); ++k) home += faces[k] == k ? 1 : 0;
    level_.trace("count_c:" + std::to_string(home));
    if (home < row_.coins() || !level_.main.all(row_.needs)) return;

    level_.main.set(row_.sets);
    for (int k = 1; k <= row_.coins(); ++k) coin(k).disarm();
    level_.bar.removethat(row_.eats);
    level_.callLater(kSolvedMs, [this] { clip_.stopAt(row_.solvedFrame()); });
  }

  const CoinSwapPuzzle& row_;
  Clip& clip_;
  LevelRoot& level_;
  // The first coin of the pair under way.
  std::optional<int> selected_;
  // Where each coin rests, a1 first, whatever moves it for a moment.
  std::vector<Point> homes_;
};

}  // namespace

void CoinSwapPuzzle::bind(Clip& clip, LevelRoot& level) const {
  if (gate) {
    clip.setFrameAction(1, [this, &clip, &level] {
      if (!level.main[*gate]) return;
      clip["a1"].pose.alpha = 1;
      restore(clip, puzzleFrame());
    });
  }
  clip.setFrameAction(puzzleFrame(),
                      [visit = std::make_shared<Coins>(*this, clip, level)] { visit->show(); });
  OfferFrame{solvedFrame(), offers}.bind(clip, level);
}

void CoinSwapPuzzle::expect(const ArtProbe& art) const {
  if (gate) art.child("a1").startsTransparent();
  for (const ArtProbe& coin : art.on(puzzleFrame()).children("a", coins())) {
    coin.on(coins()).child("a").hasFrames(2);
  }
  OfferFrame{solvedFrame(), offers}.expect(art);
}

}  // namespace vurna
