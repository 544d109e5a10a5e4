// Everything of a level that outlives a scene, a view or a clip. Each load gets a fresh store.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace vurna {

// Starts false and, once set, stays set.
struct Flag {
  enum class Family { PieceTaken, PieceHit, A, Gap, PuzzleSolved };

  Family family;
  int number;

  auto operator<=>(const Flag&) const = default;
};

using Flags = std::vector<Flag>;

// Item n was picked up.
constexpr Flag pieceTaken(int n) { return {Flag::Family::PieceTaken, n}; }
// Item n was used on its target; on a board of several parts, the part that n stands for is filled.
constexpr Flag pieceHit(int n) { return {Flag::Family::PieceHit, n}; }
// A clue view was seen (from 1), or a set of parts is complete (from 11).
constexpr Flag a(int n) { return {Flag::Family::A, n}; }
// The button of a trigger or of a step was pressed.
constexpr Flag gap(int n) { return {Flag::Family::Gap, n}; }
constexpr Flag puzzlesolved(int n) { return {Flag::Family::PuzzleSolved, n}; }

// Names one of the store's puzzle arrays: arr(5).
enum class arr : int {};

// The frames of a puzzle's wheels, tiles or coins, counted from 1.
class PuzzleArray {
 public:
  PuzzleArray() = default;
  PuzzleArray(std::initializer_list<int> frames) : frames_(frames) {}
  explicit PuzzleArray(std::vector<int> frames) : frames_(std::move(frames)) {}

  int size() const { return static_cast<int>(frames_.size()); }
  // What was never written shows frame 1, which is how every wheel starts.
  int operator[](int k) const { return k <= size() ? frames_[static_cast<std::size_t>(k - 1)] : 1; }

  bool operator==(const PuzzleArray&) const = default;

 private:
  std::vector<int> frames_;
};

// The close-up panel's frame that shows no view.
inline constexpr int kNoView = 60;

class StateStore {
 public:
  explicit StateStore(std::map<arr, PuzzleArray> arrays) : arrays_(std::move(arrays)) {}

  bool operator[](Flag flag) const { return flags_.contains(flag); }
  bool all(const Flags& flags) const {
    return std::ranges::all_of(flags, [this](Flag flag) { return (*this)[flag]; });
  }
  void set(Flag flag) { flags_.insert(flag); }

  PuzzleArray read(arr which) const {
    const auto found = arrays_.find(which);
    return found == arrays_.end() ? PuzzleArray{} : found->second;
  }
  void write(arr which, PuzzleArray frames) { arrays_[which] = std::move(frames); }

  // The units held of stack 1, 2 or 3.
  int& units(int stack) { return units_.at(static_cast<std::size_t>(stack - 1)); }

  // The next scene shows at once, without its fade-in.
  bool puz = false;
  // The view that the close-up panel shows next.
  int framNum = kNoView;
  // The step that the level's sequence puzzle waits for.
  int count = 1;

 private:
  std::set<Flag> flags_;
  std::map<arr, PuzzleArray> arrays_;
  std::array<int, 3> units_{};
};

}  // namespace vurna
