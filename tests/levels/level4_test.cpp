/*
 * Runs the shared checks on level 4, then plays its coin puzzle in view 1 and the curtain and
 * portrait of views 14 and 13. MusicRoom plays the route up to a flag; CoinSwap reads the faces,
 * marks and places of the eight coins. A player.tap lets a swap finish, while game.tap with short
 * waits looks into it.
 */
#include "every_level.h"

namespace vurna {
namespace {

TEST(Art, Level4) { expectArtMatchesCode(4); }
TEST(Playthrough, Level4) { expectRouteWins(4); }
TEST(RandomPlay, Level4) { expectRandomPlaySurvived(4); }

// Level 4, played up to a step of its route.
class MusicRoom : public testing::Test {
 protected:
  MusicRoom() {
    game.toLevel(4);
    player.settle();
  }

  void playUntil(Flag flag) {
    // Starts from the first step at every call, so after an earlier call it meets steps already
    // played.
    for (const Step& step : route(4)) {
      if (!player.has(flag)) take(step, player);
    }
  }

  HeadlessGame game{4};
  Player player{game};
};

class CoinSwap : public MusicRoom {
 protected:
  const Clip& coin(int k) const { return player.see(numbered("a", k)); }

  std::vector<int> faces() const {
    std::vector<int> shown;
    for (int k = 1; k <= 8; ++k) shown.push_back(coin(k).frameNumber());
    return shown;
  }

  std::vector<int> marked() const {
    std::vector<int> coins;
    for (int k = 1; k <= 8; ++k) {
      // A marked coin has its inner clip at frame 2.
      if (coin(k)["a"].frameNumber() == 2) coins.push_back(k);
    }
    return coins;
  }

  void comeBack() {
    player.go("page2");
    player.go(1);
  }
};

TEST_F(CoinSwap, TakesNoPressUntilTheMissingCoinIsPlaced) {
  player.go(1);
  // Before pieceHit(1) the player can't press the coin, which shows as Stuck.
  EXPECT_THROW(player.tap("a1"), Stuck);
  playUntil(pieceHit(1));
  comeBack();
  EXPECT_EQ(coin(1).pose.alpha, 1);
  EXPECT_EQ(faces(), (std::vector{5, 8, 6, 2, 7, 3, 4, 1}));
}

// Coins 1 to 4 are one row and 5 to 8 the other, so 4 and 5 are no neighbours but 4 and 8 are.
// Swapping 1 and 2 turns faces 5, 8 into 8, 5; swapping 8 and 4 then exchanges faces 1 and 2.
TEST_F(CoinSwap, SwapsOnlyNeighbours) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    std::vector<int> faces;
    std::vector<int> marked;
  };
  // Each goes on from the one before.
  const std::vector<Case> cases{
      {"a first press marks", {1}, {5, 8, 6, 2, 7, 3, 4, 1}, {1}},
      {"the same coin unmarks", {1}, {5, 8, 6, 2, 7, 3, 4, 1}, {}},
      {"no neighbour, and no new pair", {1, 3}, {5, 8, 6, 2, 7, 3, 4, 1}, {}},
      {"the rows don't join", {4, 5}, {5, 8, 6, 2, 7, 3, 4, 1}, {}},
      {"side by side", {1, 2}, {8, 5, 6, 2, 7, 3, 4, 1}, {}},
      {"one above the other", {8, 4}, {8, 5, 6, 1, 7, 3, 4, 2}, {}},
  };
  playUntil(pieceHit(1));
  for (const Case& next : cases) {
    SCOPED_TRACE(next.what);
    for (const int k : next.presses) player.tap(coin(k));
    EXPECT_EQ(faces(), next.faces);
    EXPECT_EQ(marked(), next.marked);
  }
}

TEST_F(CoinSwap, APairThatMayNotSwapMovesNothing) {
  playUntil(pieceHit(1));
  const auto places = [this] {
    std::vector<Point> shown;
    for (int k = 1; k <= 8; ++k) shown.push_back(coin(k).position());
    return shown;
  };
  const std::vector<Point> homes = places();
  game.tap(coin(1));
  game.wait(40);
  game.tap(coin(3));
  // The places are read every 40 ms, so even the start of a move would show.
  for (int frame = 0; frame < 10; ++frame) {
    game.wait(40);
    ASSERT_EQ(places(), homes);
  }
  EXPECT_FALSE(player.level().root()["hide_mc1"].visible);

  // The press that was refused starts no pair of its own: coin 3 is taken as the first anew.
  game.tap(coin(3));
  game.tap(coin(2));
  player.settle();
  EXPECT_EQ(faces(), (std::vector{5, 6, 8, 2, 7, 3, 4, 1}));
  EXPECT_EQ(places(), homes);
}

TEST_F(CoinSwap, ShutsOutInputWhileCoinsMoveAndPutsThemHome) {
  playUntil(pieceHit(1));
  const double firstHome = coin(1).pose.x;
  const double secondHome = coin(2).pose.x;
  player.tap(coin(1));
  game.tap(coin(2));
  // At 300 ms coin 1 has left its place to the right; the presses on close_mc now and on coin 7 at
  // 650 ms must both be ignored.
  game.wait(300);
  EXPECT_GT(coin(1).pose.x, firstHome);
  game.tap(player.see("close_mc"));
  game.wait(350);
  game.tap(coin(7));
  player.settle();
  ASSERT_EQ(player.level().panel.openView(), 1);
  EXPECT_THAT(marked(), testing::IsEmpty());
  EXPECT_EQ(coin(1).pose.x, firstHome);
  EXPECT_EQ(coin(2).pose.x, secondHome);
}

TEST_F(CoinSwap, KeepsFacesButNoSelectionBetweenVisits) {
  playUntil(pieceHit(1));
  // Coins 1 and 2 swap, which leaves 3 marked alone. Had the mark survived the return, pressing
  // its neighbour 4 would exchange faces 6 and 2 instead of marking 4.
  for (const int k : {1, 2, 3}) player.tap(coin(k));
  comeBack();
  player.tap(coin(4));
  EXPECT_EQ(faces(), (std::vector{8, 5, 6, 2, 7, 3, 4, 1}));
  EXPECT_EQ(marked(), std::vector{4});

  playUntil(puzzlesolved(9));
  EXPECT_EQ(player.see("board").frameNumber(), 3);
  comeBack();
  EXPECT_EQ(player.see("board").frameNumber(), 3);
}

bool anyPlaying(const Clip& clip) {
  return clip.playing() ||
         std::ranges::any_of(clip.children(), [](const auto& child) { return anyPlaying(*child); });
}

TEST_F(MusicRoom, CurtainAndPortraitStandStillInTheirNewPlacesAndMarkNothing) {
  // Each tap ends in a return to the scene within a second; the room then shows the change at rest.
  const auto movesAfter = [this](const char* button) {
    game.tap(player.see(button));
    game.wait(1000);
    // Read before settle, which would let a leftover movement run out.
    const bool moves = anyPlaying(player.level().root());
    player.settle();
    return moves;
  };
  player.go(14);
  EXPECT_FALSE(movesAfter("cc3")) << "the curtain";
  player.go(13);
  EXPECT_FALSE(movesAfter("cc2")) << "the portrait";
  player.go(14);
  EXPECT_FALSE(movesAfter("close_mc")) << "the curtain again";

  // None of the three taps may have set a flag in this range.
  for (int k = 13; k <= 70; ++k) EXPECT_FALSE(player.has(a(k))) << "a" << k;
}

}  // namespace
}  // namespace vurna
