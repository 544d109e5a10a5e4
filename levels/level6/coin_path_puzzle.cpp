/*
 * Lets the player slide coins along curves into empty spots until the layout equals the goal. One
 * press selects a coin and the next may start its move, which runs from change_coins through the
 * animation to endMove and checkcoins. The frames of the spot clips are the live board; the saved
 * array is read on arrival and rewritten after each finished move.
 */
#include "levels/level6/coin_path_puzzle.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "framework/frame_protocol.h"
#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr int kSolvedFrame = 2;
constexpr double kMoveSeconds = 0.5;
constexpr double kSolvedMs = 800;

// One visit to the puzzle. The clip's frame action owns it, so it lives as long as the clip.
class Board {
 public:
  Board(const CoinPathPuzzle& row, Clip& clip, LevelRoot& level)
      : row_(row), clip_(clip), level_(level) {}

  void show() {
    clip_.stop();
    clip_["dum"].visible = false;
    const PuzzleArray saved = level_.main.read(row_.state);
    for (int k = 1; k <= row_.spots(); ++k) spot(k).stopAt(saved[k]);
    level_.main[row_.sets] ? restore(clip_, kSolvedFrame) : start_func1();
  }

 private:
  Clip& spot(int k) const { return clip_[numbered("q", k)]; }
  bool isEmpty(int k) const { return spot(k).frameNumber() == CoinPathPuzzle::kEmpty; }

  void start_func1() {
    for (int k = 1; k <= row_.spots(); ++k) spot(k).armPress([this, k] { select_coin(k); });
  }

  // A second press always ends the selection, and moves the coin only to an empty neighbour.
  void select_coin(int pressed) {
    // The exchange clears the selection before anything else is decided. Pressing the selected
    // coin again just drops it, since its own spot is not empty.
    if (const std::optional<int> source = std::exchange(selected_, std::nullopt)) {
      spot(*source)["a"].stopAt(1);
      const CoinPathPuzzle::Path* path = row_.pathBetween(*source, pressed);
      if (path && isEmpty(pressed)) change_coins(spot(*source), spot(pressed), path->control);
    } else if (!isEmpty(pressed)) {
      selected_ = pressed;
      spot(pressed)["a"].stopAt(2);
    }
  }

  void change_coins(Clip& source, Clip& destination, int control) {
    level_.showBlocker();
    // Until endMove the coin is in neither spot, so a press now would act on a board that lacks
    // it.
    clip_.inputEnabled = false;
    Clip& dum = clip_["dum"];
    dum.stopAt(source.frameNumber());
    dum.moveTo(source.position());
    dum.visible = true;
    // Emptied only after dum has copied the frame; the other way round, dum would carry kEmpty and
    // the coin would be lost.
    source.stopAt(CoinPathPuzzle::kEmpty);

    const Point end = destination.position();
    dum.animateTo({.x = end.x, .y = end.y, .via = clip_[numbered("a", control)].position()},
                  kMoveSeconds, [this, &dum, &destination] { endMove(dum, destination); });
  }

  void endMove(Clip& dum, Clip& destination) {
    dum.visible = false;
    level_.hideBlocker();
    clip_.inputEnabled = true;
    destination.stopAt(dum.frameNumber());
    checkcoins();
  }

  void checkcoins() {
    const PuzzleArray layout = framesOf(clip_, "q", row_.spots());
    // Saved before the goal is tested, so an unfinished layout, or a right one whose needs are
    // unmet, is kept too.
    level_.main.write(row_.state, layout);
    if (layout != row_.crtarr || !level_.main.all(row_.needs)) return;

    level_.main.set(row_.sets);
    for (int k = 1; k <= row_.spots(); ++k) spot(k).disarm();
    level_.bar.removethat(row_.eats);
    level_.blockFor(kSolvedMs, [this] { clip_.stopAt(kSolvedFrame); });
  }

  const CoinPathPuzzle& row_;
  Clip& clip_;
  LevelRoot& level_;
  // The spot whose coin moves next.
  std::optional<int> selected_;
};

}  // namespace

const CoinPathPuzzle::Path* CoinPathPuzzle::pathBetween(int one, int other) const {
  const auto found = std::ranges::find_if(paths, [&](const Path& path) {
    // Sorting both pairs makes direction irrelevant: a path from 1 to 7 is found for a move from 7
    // to 1 as well.
    return std::minmax(path.from, path.to) == std::minmax(one, other);
  });
  return found == paths.end() ? nullptr : &*found;
}

void CoinPathPuzzle::bind(Clip& clip, LevelRoot& level) const {
  // Copies of this action share one Board, and with it one selection.
  clip.setFrameAction(1, [visit = std::make_shared<Board>(*this, clip, level)] { visit->show(); });
  OfferFrame{kSolvedFrame, offers}.bind(clip, level);
}

void CoinPathPuzzle::expect(const ArtProbe& art) const {
  for (const ArtProbe& spot : art.children("q", spots())) spot.on(kEmpty).child("a").hasFrames(2);
  for (const Path& path : paths) art.child(numbered("a", path.control));
  // It only ever shows a coin, never an empty spot, so it can do without the kEmpty frame.
  art.child("dum").hasFrames(kEmpty - 1);
  OfferFrame{kSolvedFrame, offers}.expect(art);
}

}  // namespace vurna
