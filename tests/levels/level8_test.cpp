/*
 * Checks level 8 as a whole, then items that are lent to a view: dropped on a target, hidden from
 * the bar while something runs, then given back. fetch plays the route until the piece is taken
 * and opens the view that takes it. dropAt returns without waiting, so that
 * expectViewHeldWhileLent can start while the item is away. Frames and flags are compared as
 * strings with one mark per part.
 */
#include "every_level.h"

namespace vurna {
namespace {

TEST(Art, Level8) { expectArtMatchesCode(8); }
TEST(Playthrough, Level8) { expectRouteWins(8); }
TEST(RandomPlay, Level8) { expectRandomPlaySurvived(8); }

constexpr int kCan = 6;
constexpr int kGauge = 12;

class Lending : public testing::Test {
 protected:
  Lending() {
    game_.toLevel(8);
    player_.settle();
  }

  void fetch(int piece, int view) {
    for (const Step& step : route(8)) {
      if (!player_.has(pieceTaken(piece))) take(step, player_);
    }
    player_.go(view);
  }

  // The result is nullptr once the item is used up; while it is lent, the icon exists but is not
  // visible. The helpers below dereference it, so they need an item that is still in the bar.
  const Clip* icon(int piece) const { return player_.level().bar.icon(piece); }

  // Unlike the player's drag, this does not wait for what follows.
  void dropAt(int piece, Point to) {
    Pointer& pointer = game_.stage().pointer();
    pointer.press(icon(piece)->bounds().centre());
    pointer.move(to);
    player_.wait(20);
    pointer.release(to);
  }

  // Taps the close button in every frame until the item is given back, which must change nothing.
  void expectViewHeldWhileLent(int piece, int view) {
    ASSERT_FALSE(icon(piece)->visible);
    const Point close = player_.see("close_mc").bounds().centre();
    // At most 100 frames of 16 ms, so an item that does not return fails the check below after 1.6
    // seconds instead of hanging the test.
    for (int frame = 0; frame < 100 && !icon(piece)->visible; ++frame) {
      game_.stage().pointer().press(close);
      game_.stage().pointer().release(close);
      player_.wait(16);
    }
    player_.settle();
    EXPECT_TRUE(icon(piece)->visible);
    EXPECT_EQ(player_.level().panel.openView(), view);
  }

  // For each of a1, a2, ... in the holder, '#' if it is past its resting frame.
  std::string moved(const std::string& holder, int count) const {
    // Frames 2, 1, 1, 1 give "#...". An empty holder reads a1, a2, ... from the scene itself.
    std::string marks;
    for (int k = 1; k <= count; ++k)
      marks += player_.see(holder + numbered("a", k)).frameNumber() > 1 ? '#' : '.';
    return marks;
  }

  std::string probed() const {
    std::string marks;
    // The flags are not consecutive: hole 1 has 12, but holes 2 to 5 have 14 to 17.
    for (const int hole : {12, 14, 15, 16, 17}) marks += player_.has(pieceHit(hole)) ? '#' : '.';
    return marks;
  }

  HeadlessGame game_{8};
  Player player_{game_};
};

TEST_F(Lending, EachDropRunsTheNextPartAndTheLastUsesTheItemUp) {
  fetch(kCan, 7);
  dropAt(kCan, {785, 240});
  player_.settle();
  EXPECT_EQ(moved("bo1.", 4), "....") << "let go beside the board";

  for (const char* expected : {"#...", "##..", "###."}) {
    dropAt(kCan, player_.see("bo1").bounds().centre());
    expectViewHeldWhileLent(kCan, 7);
    EXPECT_EQ(moved("bo1.", 4), expected);
    player_.go("page3");
    EXPECT_EQ(moved("", 4), expected) << "the board on the scene";
    player_.go(7);
    EXPECT_EQ(moved("bo1.", 4), expected) << "on coming back";
  }

  // The fourth drop gives nothing back, so there is no icon to wait for and the drag does the
  // waiting.
  player_.drag(kCan, player_.see("bo1"));
  EXPECT_EQ(icon(kCan), nullptr);
  player_.go("page3");
  player_.go(7);
  EXPECT_EQ(player_.see("bo1").frameNumber(), 2);
  EXPECT_EQ(moved("bo1.", 4), "####");
}

TEST_F(Lending, AProbeMarksOneHoleAndAlwaysComesBack) {
  fetch(kGauge, 16);
  const auto hole = [this](int k) {
    return player_.see(numbered("round1.a", k)).bounds().centre();
  };
  dropAt(kGauge, {hole(1).x, 440});
  player_.settle();
  EXPECT_EQ(probed(), ".....") << "let go below the holes";

  // Halfway between holes 2 and 3, hole 2 alone is probed; probing it again changes no mark; 30
  // aside and 34 above the centre of hole 5 still counts. The flags in `marked` add up from drop
  // to drop, while `showing` holds for the one probe.
  const struct {
    Point at;
    const char* showing;
    const char* marked;
  } drops[] = {
      {{(hole(2).x + hole(3).x) / 2, hole(2).y}, ".#...", ".#..."},
      {hole(2), ".#...", ".#..."},
      {{hole(5).x + 30, hole(5).y - 34}, "....#", ".#..#"},
  };
  for (const auto& drop : drops) {
    dropAt(kGauge, drop.at);
    EXPECT_EQ(moved("round1.", 5), drop.showing);
    expectViewHeldWhileLent(kGauge, 16);
    EXPECT_EQ(moved("round1.", 5), ".....");
    EXPECT_EQ(probed(), drop.marked);
  }

  // A hole keeps no look of having been probed.
  player_.go("page3");
  player_.go(16);
  EXPECT_EQ(moved("round1.", 5), ".....") << "on coming back";
}

}  // namespace
}  // namespace vurna
