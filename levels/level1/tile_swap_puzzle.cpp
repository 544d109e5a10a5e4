#include "levels/level1/tile_swap_puzzle.h"

#include <memory>
#include <utility>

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
    for (int k = 1; k <= kTiles; ++k) tile(k).armClick([this, k] { mc_fun(tile(k)); });
  }

 private:
  Clip& tile(int k) const { return clip_["mc"][numbered("a", k)]; }

  void mc_fun(Clip& clicked) {
    Clip* first = std::exchange(tmp, nullptr);
    if (first == nullptr) {
      tmp = &clicked;
      clicked["picked"].visible = true;
      return;
    }
    (*first)["picked"].visible = false;
    if (first != &clicked) exchange(*first, clicked);
  }

  // The tiles fly past each other, then are back in their places with the other's piece.
  void exchange(Clip& first, Clip& second) {
    clip_.inputEnabled = false;
    level_.blockFor(kExchangeSeconds * 1000, [this] { clip_.inputEnabled = true; });
    const Pose firstHome = first.pose;
    fly(first, second.pose, second.frameNumber(), {});
    fly(second, firstHome, first.frameNumber(), [this] { checkTile(); });
  }

  static void fly(Clip& tile, const Pose& to, int piece, Action then) {
    tile.raise();
    tile.animateTo({.x = to.x, .y = to.y, .rotation = tile.pose.rotation + 360}, kExchangeSeconds,
                   [&tile, home = tile.pose, piece, then = std::move(then)] {
                     tile.pose = home;
                     tile.stopAt(piece);
                     if (then) then();
                   });
  }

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
  Clip* tmp = nullptr;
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
    tile.child("picked");
  }
}

}  // namespace vurna
