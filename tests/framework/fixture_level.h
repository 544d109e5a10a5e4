// A small level of grey boxes, played by pointer inside the real shell.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/kinds.h"
#include "tests/player/route.h"
#include "tests/player/soundness.h"

namespace vurna {

// Pieces 1 to 9 lie on the first scene. 1 goes on the chest, 2 has a view, 3 opens the door, 4 to 6
// only fill the bar, and 7 to 9 are a stack.
inline LevelDesign fixtureDesign() {
  // Nothing in this design sets gap(20), so hotspots 3 and 4 stay.
  const Flags never{gap(20)};
  // The cover in view 16 sets gap(3), which the lock needs; the lock eats piece 2 and offers piece
  // 10, whose taking removes hotspot 1. Apart from that, the lever sets gap(2), which shows
  // hotspot 5, where piece 3 opens the door and the exit ends the level.
  LevelDesign design{
      .scenes = {{.label = "page1",
                  .hotspots = {{1, {}, {pieceTaken(10)}}, {2}, {3, {}, never}, {4, {}, never}},
                  .pickSpots = {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                 {.label = "page2", .hotspots = {{5, {gap(2)}, {pieceHit(3)}}}}},
      .stacks = {{.stack = 1, .members = {7, 8, 9}, .view = 3, .board = "star"}},
      .drops = {UseRule{.piece = 1, .view = 2, .target = "chest", .on = 10, .then = playFrom(11)},
                UseRule{.piece = 3, .view = 5, .target = "door", .then = playFrom(2)}},
      .clips = {
          {"lock", WheelLock{.mixed = {2, 3},
                             .state = arr(1),
                             .target = {2, 3},
                             .needs = {gap(3)},
                             .sets = puzzlesolved(1),
                             .eats = 2,
                             .offers = {10}}},
          {"chest",
           TriggerClip{.form = Form::TwoStage, .sets = gap(1), .wait = 10, .piece = 1, .end = 40}},
          {"star", SlotBoard{.parts = {pieceHit(7), pieceHit(8), pieceHit(9)}, .complete = a(11)}},
          {"lever",
           TriggerClip{.form = Form::SceneReturn, .sets = gap(2), .end = 6, .scene = "page2"}},
          {"chain", StepChain{.steps = {{4, gap(4)}, {5, gap(6)}}, .transitionMs = 200}},
          {"cover", TriggerClip{.form = Form::Cover, .sets = gap(3)}},
          {"object2", ItemLookClip{.looks = {{.when = gap(3)}}}},
          {"exit", ExitClip{.trigger = pieceHit(3), .opened = 45, .scene = "page2", .last = 60}},
      }};
  for (int piece = 1; piece <= 10; ++piece)
    design.items.push_back({.piece = piece, .picture = "pp"});
  // Index 1 is piece 2, since the loop counts from 1. A tap on its icon opens view 16.
  design.items[1].num = 16;
  design.items[1].refreshUntil = puzzlesolved(1);
  return design;
}

// Enters the level on construction, once game and player exist, and judges the bar after the test
// body, so a test may stop without an assertion of its own.
class FixtureLevel : public testing::Test {
 protected:
  FixtureLevel() { enter(); }

  // Tests may end in the middle of a move or drag, so the stage settles first. A level that was
  // left or won is not judged.
  void TearDown() override {
    player.settle();
    if (game.game().level() != nullptr && !player.hasWon()) {
      EXPECT_EQ(findFlaw(level()), std::nullopt);
    }
  }

  void enter() {
    game.toLevel(1);
    player.settle();
  }

  const LevelRoot& level() const { return player.level(); }
  const Clip& root() const { return level().root(); }
  const Clip& icon(int piece) const { return *level().bar.icon(piece); }
  Pointer& pointer() { return game.stage().pointer(); }

  // Picks from the first scene, so piece 10, which the lock offers in view 1, can't be collected
  // this way.
  void collect(const Pieces& pieces) {
    for (const int piece : pieces) take(pick("page1", piece), player);
  }

  // Unlike the player's, these don't wait for the stage to be still.
  void poke(std::string_view path) { game.tap(player.see(path)); }
  // Press and release follow each other with no move and no wait between them.
  void fling(int piece, Point to) {
    pointer().press(icon(piece).bounds().centre());
    pointer().release(to);
  }

  // The chest, the star and the door all take drops at this point of their views.
  static constexpr Point kMiddleOfView{436, 240};

  HeadlessGame game{HeadlessSetup{
      .movies = VURNA_FIXTURE_MOVIES,
      .levelCode = [](int, Reel& reel, LevelHost host, Browser& browser) {
        // The level number is ignored, and the design is built anew at every entry.
        return std::make_unique<LevelRoot>(fixtureDesign(), reel, std::move(host), browser);
      }}};
  // Declared after game, which it is built from and must not outlive.
  Player player{game};
};

}  // namespace vurna
