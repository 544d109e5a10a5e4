#include "levels/level1/tile_swap_puzzle.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr int kTiles = TileSwapPuzzle::kTiles;
constexpr double kExchangeSeconds = 0.6;

// One visit to the puzzle. The clip's frame action owns it, so it lives as long as the clip.
class Tiles {
 public:
  Tiles(const TileSwapPuzzle& row, Clip& clip, LevelRoot& level)
      : row_(row), clip_(clip), level_(level) {}

  void show() {
    const PuzzleArray saved = level_.main.read(row_.state);
    for (int k = 1; k <= kTiles; ++k) tile(k).stopAt(saved[k]);
    markTiles();
    if (!level_.main[row_.gate]) return;

    tile(row_.missing).pose.alpha = 1;
    if (level_.main[row_.sets]) {
      restore(clip_, 2);
      return;
    }
    fun2();
  }

 private:
  Clip& tile(int k) const { return clip_["mc"][numbered("a", k)]; }

  void fun2() {
    ind_.clear();
    for (int k = 1; k <= kTiles; ++k) {
      ind_.push_back(tile(k).depth());
      tile(k).armClick([this, k] { mc_fun(k); });
    }
  }

  // A first click only takes note: the player sees the exchange, and nothing before it.
  void mc_fun(int clicked) {
    const std::optional<int> first = std::exchange(tmp, std::nullopt);
    if (!first) {
      tmp = clicked;
    } else if (*first != clicked) {
      checkFun(*first, clicked);
    }
  }

  // The tiles fly past each other, each turning once, and are then back in their places with the
  // other's piece.
  void checkFun(int firstTile, int secondTile) {
    Clip& first = tile(firstTile);
    Clip& second = tile(secondTile);
    first.raise();
    second.raise();
    clip_.inputEnabled = false;
    level_.blockFor(kExchangeSeconds * 1000, [this] { clip_.inputEnabled = true; });
    const Held firstHeld{first.frameNumber(), first.pose};
    const Held secondHeld{second.frameNumber(), second.pose};
    second.animateTo(turningTo(second, firstHeld.pose), kExchangeSeconds);
    first.animateTo(turningTo(first, secondHeld.pose), kExchangeSeconds,
                    [=, this] { endSwap(firstTile, firstHeld, secondTile, secondHeld); });
  }

  static TweenTarget turningTo(const Clip& tile, const Pose& to) {
    return {.x = to.x, .y = to.y, .rotation = tile.pose.rotation + 360};
  }

  // What a tile showed, and where, when its exchange began.
  struct Held {
    int piece;
    Pose pose;
  };

  void endSwap(int firstTile, const Held& firstHeld, int secondTile, const Held& secondHeld) {
    Clip& first = tile(firstTile);
    Clip& second = tile(secondTile);
    second.stopAnimating();
    first.pose = firstHeld.pose;
    second.pose = secondHeld.pose;
    // The lower place first, so that putting back the other does not move it.
    const auto [lower, upper] = std::minmax(
        firstTile, secondTile, [this](int one, int other) { return ind(one) < ind(other); });
    tile(lower).setDepth(ind(lower));
    tile(upper).setDepth(ind(upper));
    first.stopAt(secondHeld.piece);
    second.stopAt(firstHeld.piece);
    checkTile();
  }

  std::size_t ind(int k) const { return ind_[static_cast<std::size_t>(k - 1)]; }

  void checkTile() {
    level_.main.write(row_.state, framesOf(clip_["mc"], "a", kTiles));
    if (markTiles() < kTiles) return;
    for (int k = 1; k <= kTiles; ++k) tile(k).disarm();
    level_.main.set(row_.sets);
    level_.blockFor(300, [this] { clip_.stopAt(2); });
  }

  // Returns how many are in place.
  int markTiles() const {
    int placed = 0;
    for (int k = 1; k <= kTiles; ++k) {
      const bool inPlace = tile(k).frameNumber() == k;
      tile(k)["a"].stopAt(inPlace ? 2 : 1);
      placed += inPlace ? 1 : 0;
    }
    return placed;
  }

  const TileSwapPuzzle& row_;
  Clip& clip_;
  LevelRoot& level_;
  // The tile selected by a first click.
  std::optional<int> tmp;
  // Each tile's place in the holder's drawing order, a1 first, as it was when the tiles were armed.
  std::vector<std::size_t> ind_;
};

}  // namespace

void TileSwapPuzzle::bind(Clip& clip, LevelRoot& level) const {
  clip.setFrameAction(1, [tiles = std::make_shared<Tiles>(*this, clip, level)] { tiles->show(); });
  clip.setFrameAction(3, [&clip] { clip.stopAt(1); });
}

void TileSwapPuzzle::expect(const ArtProbe& art) const {
  art.hasFrames(3);
  for (const ArtProbe& tile : art.child("mc").children("a", kTiles)) {
    tile.on(kTiles).child("a").hasFrames(2);
  }
}

}  // namespace vurna
